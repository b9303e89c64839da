#include "core/invocation/UtilitaireApplication.h"

#include "platform/win/InstanceUnique.h"
#include "platform/win/Messages.h"

#include <QtCore/QCoreApplication>

namespace vsm {

namespace {

struct TCrochets {
    TCrochetMessages Avant = nullptr;
    TCrochetMessages Apres = nullptr;
};

TCrochets& Crochets() {
    static TCrochets crochets;
    return crochets;
}

// Runs the hook after on every way out.
class TApresMessages {
public:
    ~TApresMessages() {
        if (Crochets().Apres)
            Crochets().Apres();
    }
};

} // namespace

void PoserCrochetsMessages(TCrochetMessages AAvant, TCrochetMessages AApres) { Crochets() = {AAvant, AApres}; }

void TraiterMessagesEnAttente() {
    if (Crochets().Avant)
        Crochets().Avant();
    TApresMessages apres;
    win::TraiterMessagesEnFile();
}

QString TitreApplication() { return QCoreApplication::applicationName(); }

bool ApplicationDejaLancee(const QString& ANom, const QString& AClasseFenetre) {
    try {
        QString titre = TitreApplication();
        titre = titre.mid(qMax(titre.lastIndexOf(u'\\'), titre.lastIndexOf(u':')) + 1);
        const QString nom = QStringLiteral("Global\\") + (ANom.isEmpty() ? titre : ANom);
        const QString classe = AClasseFenetre.isEmpty() ? QStringLiteral("TApplication") : AClasseFenetre;
        const QString titreFenetre = AClasseFenetre.isEmpty() ? titre : QString();
        switch (win::CreerMarqueurInstance(nom)) {
        case win::TEtatMarqueurInstance::AccesRefuse:
            return true;
        case win::TEtatMarqueurInstance::Existant:
            win::DemanderPremierPlan(nom, classe, titreFenetre);
            return true;
        case win::TEtatMarqueurInstance::Cree:
        case win::TEtatMarqueurInstance::Echec:
            return false;
        }
    } catch (...) {
    }
    return false;
}

} // namespace vsm
