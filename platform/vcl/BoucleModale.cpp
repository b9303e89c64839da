#include "platform/vcl/BoucleModale.h"

#include "platform/vcl/ClavierQt.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace vsm::vcl {

class TBoucleModale::TFiltre : public QObject {
public:
    explicit TFiltre(TBoucleModale& ABoucle) : FBoucle(ABoucle) {}

    QPointer<QWidget> FFenetre;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
        if (!FFenetre || !AObjet->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(AObjet);
        try {
            if (AEvenement->type() == QEvent::Close && w == FFenetre && FBoucle.FEnCours) {
                // Closing goes through the owner: it decides whether the loop ends.
                AEvenement->ignore();
                if (FBoucle.SurDemandeFermeture)
                    FBoucle.SurDemandeFermeture();
                return true;
            }
            if ((AEvenement->type() == QEvent::WindowActivate || AEvenement->type() == QEvent::WindowDeactivate) &&
                w == FFenetre && FBoucle.SurActivation) {
                FBoucle.SurActivation(AEvenement->type() == QEvent::WindowActivate);
                return false;
            }
            if (AEvenement->type() == QEvent::KeyPress && FBoucle.SurToucheAvant &&
                (w == FFenetre || FFenetre->isAncestorOf(w))) {
                auto* k = static_cast<QKeyEvent*>(AEvenement);
                const uint16_t code = CodeTouche(k->key());
                if (code && FBoucle.SurToucheAvant(code, EtatModificateurs(k->modifiers())))
                    return true;
            }
        } catch (...) {
            GererExceptionCourante();
            return true;
        }
        return false;
    }

private:
    TBoucleModale& FBoucle;
};

TBoucleModale::TBoucleModale() : FFiltre(std::make_unique<TFiltre>(*this)) {}

TBoucleModale::~TBoucleModale() {
    if (QCoreApplication* a = QCoreApplication::instance())
        a->removeEventFilter(FFiltre.get());
}

std::function<void(TCustomControl&)>& TBoucleModale::CrochetDebut() {
    static std::function<void(TCustomControl&)> crochet;
    return crochet;
}

void TBoucleModale::Executer(TCustomControl& AFenetre) {
    if (FEnCours)
        return;
    QWidget* w = AFenetre.Widget();
    FFenetre = &AFenetre;
    FFiltre->FFenetre = w;
    QCoreApplication::instance()->installEventFilter(FFiltre.get());
    if (!w->parentWidget() && !(w->windowFlags() & Qt::FramelessWindowHint))
        w->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    w->setWindowModality(Qt::ApplicationModal);
    FEnCours = true;
    FFin = false;
    AFenetre.SetVisible(true);
    w->raise();
    w->activateWindow();
    if (SurAffichage) {
        try {
            SurAffichage();
        } catch (...) {
            GererExceptionCourante();
        }
    }
    QEventLoop boucle;
    // The hook runs from the loop, so that it may end it.
    if (CrochetDebut()) {
        QTimer::singleShot(0, &boucle, [this, &AFenetre]() {
            try {
                if (CrochetDebut())
                    CrochetDebut()(AFenetre);
            } catch (...) {
                GererExceptionCourante();
            }
        });
    }
    while (!FFin)
        boucle.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    FEnCours = false;
    QCoreApplication::instance()->removeEventFilter(FFiltre.get());
    AFenetre.SetVisible(false);
    if (QWidget* f = FFiltre->FFenetre)
        f->setWindowModality(Qt::NonModal);
    FFiltre->FFenetre = nullptr;
    FFenetre = nullptr;
}

void TBoucleModale::Terminer() {
    if (!FEnCours)
        return;
    FFin = true;
    // Wakes the loop up when it waits for events.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
        d->wakeUp();
}

} // namespace vsm::vcl
