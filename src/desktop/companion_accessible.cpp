/*
 * Marks a widget with a dynamic property and installs an accessibility factory that answers for
 * marked widgets alone, giving them a window's role.
 */
#include "desktop/companion_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace orvenna::desktop {

namespace {
const char* const kWindowProperty = "orvennaAccessibleWindow";

QAccessibleInterface* createWindow(const QString&, QObject* object)
{
    // Null declines the object, leaving it to Qt's other factories.
    if (object == nullptr || !object->isWidgetType() || !object->property(kWindowProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}
}  // namespace

void exposeAsWindow(QWidget& companion)
{
    // A static's initializer runs once, so later calls do not install the factory again.
    static const bool factoryInstalled = (QAccessible::installFactory(createWindow), true);
    (void)factoryInstalled;
    companion.setProperty(kWindowProperty, true);
}

}  // namespace orvenna::desktop
