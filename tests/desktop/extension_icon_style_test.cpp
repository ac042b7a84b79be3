#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

#include "desktop/extension_icon_style.h"

namespace orvenna::desktop {
namespace {

// The extension buttons' arrows, read late, are the very pictures the style
// itself gives, in every size and mode a button asks for.
TEST(ExtensionIconStyle, ArrowsAreTheStylesOwn)
{
    const auto* application = dynamic_cast<const ExtensionIconStyle*>(QApplication::style());
    ASSERT_NE(application, nullptr) << "the application does not use the style";
    const std::unique_ptr<QStyle> own(QStyleFactory::create(application->baseStyle()->name()));
    ASSERT_NE(own, nullptr);
    for (QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon late = application->standardIcon(arrow);
        const QIcon expected = own->standardIcon(arrow);
        ASSERT_FALSE(expected.isNull());
        EXPECT_FALSE(late.isNull()) << arrow;
        EXPECT_EQ(late.availableSizes(), expected.availableSizes()) << arrow;
        for (int size : {8, 16, 32})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                EXPECT_EQ(late.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage())
                    << arrow << " at " << size << " px, mode " << mode;
    }
}

}  // namespace
}  // namespace orvenna::desktop
