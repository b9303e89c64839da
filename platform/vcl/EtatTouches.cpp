#include "platform/vcl/EtatTouches.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtGui/QKeyEvent>

namespace vsm::vcl {

namespace {

// Follows the caps-lock key through every key event of the application.
class TSuiviVerrMaj : public QObject {
public:
    bool Active = false;
    bool Enfoncee = false;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        const QEvent::Type t = AEvenement->type();
        if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
            auto* touche = static_cast<QKeyEvent*>(AEvenement);
            if (touche->key() == Qt::Key_CapsLock && !touche->isAutoRepeat()) {
                if (t == QEvent::KeyPress) {
                    // A key event reaches the filter once per receiver it
                    // is sent to: only the first press of a stroke counts.
                    if (!Enfoncee)
                        Active = !Active;
                    Enfoncee = true;
                } else {
                    Enfoncee = false;
                }
            }
        }
        return QObject::eventFilter(AObjet, AEvenement);
    }
};

TSuiviVerrMaj* Suivi() {
    static TSuiviVerrMaj* suivi = nullptr;
    if (!suivi && QCoreApplication::instance()) {
        suivi = new TSuiviVerrMaj;
        suivi->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(suivi);
    }
    return suivi;
}

TSourceEtatTouches& Source() {
    static TSourceEtatTouches s;
    return s;
}

} // namespace

int16_t GetKeyState(int AVirtKey) {
    if (Source())
        return Source()(AVirtKey);
    if (AVirtKey != VK_CAPITAL)
        return 0;
    const TSuiviVerrMaj* s = Suivi();
    if (!s)
        return 0;
    return int16_t((s->Enfoncee ? 0x8000u : 0u) | (s->Active ? 1u : 0u));
}

TSourceEtatTouches PoserSourceEtatTouches(TSourceEtatTouches ASource) {
    TSourceEtatTouches ancienne = std::move(Source());
    Source() = std::move(ASource);
    return ancienne;
}

} // namespace vsm::vcl
