#pragma once

#include <QProxyStyle>

namespace orvenna::desktop {

// The application's style with one change: the arrow of a menu bar's or a tool
// bar's extension button is read when it is first drawn or asked about, not
// when the bar is made. Reading it loads every image plugin to ask whether it
// reads PNG, and a menu bar whose menus all fit never shows that button.
class ExtensionIconStyle final : public QProxyStyle {
public:
    // Wraps a new instance of the style the application uses now.
    ExtensionIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace orvenna::desktop
