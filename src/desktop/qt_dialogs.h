#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/dialogs.h"

namespace orvenna::desktop {

// Qt's own colour dialog, modal to the window, the custom colours filled afresh
// at every call and white as the starting colour. Where the rider's custom
// colours are kept, those are offered instead, and told when the rider
// changes them.
class QtColourDialog final : public platform::ColourDialog {
public:
    using CustomColours = std::array<Colour, 16>;

    void setOwner(QWidget* owner) { owner_ = owner; }
    std::optional<Colour> choose(const CustomColours& customColours) override;

    void keepCustomColours(std::optional<CustomColours> kept, std::function<void(const CustomColours&)> changed)
    {
        kept_ = kept;
        customColoursChanged_ = std::move(changed);
    }

    // Told each time the rider picks a colour with OK.
    void whenChosen(std::function<void()> chosen) { chosen_ = std::move(chosen); }

private:
    QPointer<QWidget> owner_;
    std::function<void()> chosen_;
    std::optional<CustomColours> kept_;
    std::function<void(const CustomColours&)> customColoursChanged_;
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
