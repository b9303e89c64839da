#include "store/commands/ModulesCommandes.h"

#include "core/objects/DictionnaireExtensions.h"
#include "store/commands/CommandeModificationArticle.h"
#include "store/commands/CommandeModificationParametreBase.h"
#include "store/commands/Notifications.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

class TFabriqueLectureEcritureCommandes : public TObjetInterfacable, public IFabriqueLectureEcritureCommandes {
    VSM_INTERFACES(TObjetInterfacable, IFabriqueLectureEcritureCommandes)
public:
    TFabriqueLectureEcritureCommandes() : TObjetInterfacable(true) {}
    TLectureEcritureCommandesModifications*
    CreerLectureEcritureCommandes(IPtr<IListeNetFormatterClass> AListe,
                                  IPtr<IContexteSerialisation> AContexte) override {
        return new TLectureEcritureCommandesModifications(std::move(AListe), std::move(AContexte));
    }
    void LibererLectureEcritureCommandes(TLectureEcritureCommandesModifications* ALectureEcriture) override {
        delete ALectureEcriture;
    }
};

TCompteurModule gCommandes;
constexpr char NomModule[] = "CommandesModifications";

void Initialiser() {
    if (!gCommandes.Initialiser())
        return;
    AnnoncerInitialisation(NomModule);
    DeclarerCommandesModifications();
    IPtr<IInterface> fabrique(Creer<TFabriqueLectureEcritureCommandes>()->Interface());
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueLectureEcritureCommandes::IID, fabrique.get());
}

void Finaliser() {
    if (!gCommandes.Finaliser())
        return;
    AnnoncerFinalisation(NomModule);
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueLectureEcritureCommandes::IID);
}

} // namespace

void DeclarerCommandesModifications() {
    TCommandeModification::DeclarerClasse(&TCommandeModificationArticle::Classe);
    TCommandeModification::DeclarerClasse(&TCommandeNotification::Classe);
    TCommandeModificationParametreBase::Declarer();
}

const TModule ModuleCommandesModifications = {NomModule, &Initialiser, &Finaliser};

} // namespace vsm
