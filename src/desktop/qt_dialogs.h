#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace orvenna::desktop {

// Qt's own colour dialog, modal to the window, the custom colours filled afresh
// at every call and white as the starting colour.
class QtColourDialog final : public platform::ColourDialog {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }
    std::optional<Colour> choose(const std::array<Colour, 16>& customColours) override;

private:
    QPointer<QWidget> owner_;
};

// A modal message box with the text and an OK button, without icon.
class QtMessageBox final : public platform::MessageBox {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }
    void show(std::string_view text) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace orvenna::desktop
