// The sound plugin: Qt Multimedia's QSoundEffect and list of audio outputs.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "desktop/sound_backend.h"

namespace orvenna::desktop {

namespace {

class EffectSound final : public WaveSound {
public:
    EffectSound(const QString& path, std::function<void()> ready, std::function<void()> failed)
        : effect_(new QSoundEffect)
    {
        QSoundEffect* effect = effect_;
        // Connected before setSource, so that a status change made during that call is already
        // heard. The lambda holds the effect and the callbacks but not `this`, and the connection
        // ends with the effect.
        QObject::connect(effect, &QSoundEffect::statusChanged, effect,
                         [effect, ready = std::move(ready), failed = std::move(failed)] {
                             if (effect->status() == QSoundEffect::Ready) {
                                 // Playing starts before `ready` is called; statuses other than
                                 // Ready and Error are passed over.
                                 effect->play();
                                 ready();
                             } else if (effect->status() == QSoundEffect::Error) {
                                 failed();
                             }
                         });
        effect->setSource(QUrl::fromLocalFile(path));
    }

    // The effect may be the one reporting: it goes once its signal is handled.
    ~EffectSound() override
    {
        // Disconnecting first means neither callback is called for a later status change, whatever
        // stop() or the wait for deletion brings.
        effect_->disconnect();
        effect_->stop();
        effect_->deleteLater();
    }

private:
    // Owned here without a parent; deleteLater in the destructor is what frees it.
    QSoundEffect* effect_;
};

class MultimediaBackend final : public SoundBackend {
public:
    bool hasAudioOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

    std::unique_ptr<WaveSound> play(const QString& path, std::function<void()> ready,
                                    std::function<void()> failed) override
    {
        return std::make_unique<EffectSound>(path, std::move(ready), std::move(failed));
    }
};

}  // namespace

}  // namespace orvenna::desktop

extern "C" Q_DECL_EXPORT orvenna::desktop::SoundBackend* orvennaSoundBackend()
{
    // Made at the first call and owned by the plugin, so the caller must not delete it.
    static orvenna::desktop::MultimediaBackend backend;
    return &backend;
}
