#include "desktop/ticking_label.h"

#include <QAccessibleWidget>

namespace orvenna::desktop {

namespace {

// Reads the label's text as it is now.
class TickingLabelAccessible final : public QAccessibleWidget {
public:
    explicit TickingLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* createTickingLabel(const QString& className, QObject* object)
{
    if (className == QLatin1String("orvenna::desktop::TickingLabel") && object && object->isWidgetType())
        return new TickingLabelAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

TickingLabel::TickingLabel(QWidget* parent) : QLabel(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(createTickingLabel), true);
    (void)factoryInstalled;
    // A label tells of a new text only while it has no accessible name of its
    // own; the name it is read by comes from the interface above.
    setAccessibleName(QStringLiteral("ticking"));
}

}  // namespace orvenna::desktop
