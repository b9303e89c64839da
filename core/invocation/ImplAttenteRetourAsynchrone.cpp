#include "core/invocation/ImplAttenteRetourAsynchrone.h"

#include "platform/rtl/Exceptions.h"
#include "platform/win/Fenetres.h"
#include "platform/win/Messages.h"
#include "platform/win/Processus.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QTimer>

#include <limits>
#include <memory>

namespace vsm {

void TAttenteRetourAsynchrone::BloquerFenetres(bool ABloquer) {
    if (!ABloquer) {
        const QList<QPointer<QObject>> fenetres = std::exchange(FFenetres, {});
        for (const QPointer<QObject>& fenetre : fenetres)
            if (fenetre)
                win::ActiverFenetre(fenetre, true);
        return;
    }
    QList<QPointer<QObject>> desactivees;
    try {
        const QList<QObject*> fenetres = win::FenetresADesactiver();
        for (QObject* fenetre : fenetres) {
            win::ActiverFenetre(fenetre, false);
            desactivees.append(fenetre);
        }
    } catch (...) {
        for (const QPointer<QObject>& fenetre : std::as_const(desactivees))
            if (fenetre)
                win::ActiverFenetre(fenetre, true);
        throw;
    }
    // Added, not replacing: windows of an earlier call must not stay disabled for good.
    FFenetres.append(desactivees);
}

void TAttenteRetourAsynchrone::Patienter() {
    if (FInterrompu.load() != 0)
        throw EAbort(QStringLiteral("Le traitement a été interrompu."));
    win::TraiterMessageSuivant();
}

void TAttenteRetourAsynchrone::Reveiller() { win::ReveillerThreadPrincipal(); }

void TAttenteRetourAsynchrone::Interrompre() {
    FInterrompu.store(-1);
    Reveiller();
}

IPtr<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone() {
    return IPtr<IAttenteRetourAsynchrone>(Creer<TAttenteRetourAsynchrone>());
}

namespace {

// Enables the windows again on every way out of the wait.
class TFenetresBloquees {
public:
    explicit TFenetresBloquees(IAttenteRetourAsynchrone* AAttente) : FAttente(AAttente) {
        if (FAttente)
            FAttente->BloquerFenetres(true);
    }
    ~TFenetresBloquees() {
        if (!FAttente)
            return;
        try {
            FAttente->BloquerFenetres(false);
        } catch (...) {
            // Never let a failure here hide the one that is leaving the wait.
        }
    }
    TFenetresBloquees(const TFenetresBloquees&) = delete;
    TFenetresBloquees& operator=(const TFenetresBloquees&) = delete;

private:
    IAttenteRetourAsynchrone* FAttente;
};

// Steps the wait object until the program ends or the limit passes. The end of
// the program and the limit both come as events, so each step returns in time.
bool AttendreAvecObjet(win::TProcessus& AProcessus, IAttenteRetourAsynchrone* AAttente, uint32_t ADelai,
                       uint32_t ADebut) {
    std::unique_ptr<QSocketNotifier> fin;
    if (AProcessus.DescripteurFin() >= 0) {
        fin = std::make_unique<QSocketNotifier>(AProcessus.DescripteurFin(), QSocketNotifier::Read);
        QSocketNotifier* notificateur = fin.get();
        QObject::connect(notificateur, &QSocketNotifier::activated, notificateur,
                         [notificateur] { notificateur->setEnabled(false); });
    }
    // Comes back at the limit (and again after it, should it fire a little
    // early); without an end descriptor, often enough to look at the program.
    int intervalle = 0;
    if (ADelai != 0)
        intervalle = int(qMin<uint32_t>(ADelai, uint32_t(std::numeric_limits<int>::max() - 1)) + 1);
    if (!fin)
        intervalle = intervalle == 0 ? 50 : qMin(intervalle, 50);
    QTimer echeance;
    echeance.setTimerType(Qt::PreciseTimer);
    if (intervalle > 0)
        echeance.start(intervalle);

    for (;;) {
        AAttente->Patienter();
        if (AProcessus.Termine())
            return true;
        if (ADelai != 0 && uint32_t(win::CompteurMillisecondes() - ADebut) > ADelai) {
            AProcessus.Terminer();
            return false;
        }
    }
}

} // namespace

bool LancerEtAttendre(const QString& AFichier, const QStringList& AParametres, const QString& ARepertoire,
                      const QString& AVerbe, int /*AAffichage*/, QObject* /*AFenetre*/,
                      IAttenteRetourAsynchrone* AAttente, int32_t ADelai) {
    TFenetresBloquees fenetres(AAttente);

    const QString verbe = AVerbe.toLower();
    if (!verbe.isEmpty() && verbe != QLatin1String("open") && verbe != QLatin1String("runas"))
        return false;
    win::TProcessus processus;
    if (!processus.Lancer(AFichier, AParametres, ARepertoire, verbe == QLatin1String("runas")))
        return false;
    const uint32_t debut = win::CompteurMillisecondes();
    const uint32_t delai = uint32_t(ADelai);

    if (AAttente)
        return AttendreAvecObjet(processus, AAttente, delai, debut);
    return processus.AttendreFin(delai);
}

} // namespace vsm
