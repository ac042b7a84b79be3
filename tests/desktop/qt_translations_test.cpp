/*
 * Checks that Qt's own dialog texts follow the chosen language, by looking them up through the
 * application's installed translators. Those are shared by the whole process, so the test takes
 * them out at the end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "desktop/qt_translations.h"

namespace orvenna::desktop {
namespace {

// The translators this installs, taken out again so that other tests see Qt as written.
void removeInstalledTranslators()
{
    // Finds the translators as children of the application. findChildren returns a separate list,
    // so deleting them inside the loop does not disturb it.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QString dialogButton(const char* text) { return QCoreApplication::translate("QPlatformTheme", text); }

TEST(QtTranslations, QtsOwnDialogsFollowTheLanguage)
{
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance(), language::Language::English));
    EXPECT_EQ(dialogButton("Cancel"), QStringLiteral("Cancel"));
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance(), language::Language::Japanese));
    EXPECT_EQ(dialogButton("Cancel"), QStringLiteral("キャンセル"));
    EXPECT_NE(QCoreApplication::translate("QColorDialog", "&Red:"), QStringLiteral("&Red:"));
    removeInstalledTranslators();
    EXPECT_EQ(dialogButton("Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace orvenna::desktop
