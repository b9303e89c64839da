#pragma once
// The graphical level of the application: installs the message boxes and the
// break dialog of failed assertions, shows errors in a wait window, and refuses to start without write rights on the
// maker's machine-wide data folder (after offering to fix them).

#include "core/application/ApplicationCommuneOrvandel.h"
#include "core/options/GestionAssertions.h"

namespace vsm {

constexpr TChaineRessource RS_DroitsEcritureDossier{
    "RS_DroitsEcritureDossier", u"Vous devez avoir les droits en écriture sur le dossier \"%s\" pour continuer."};
constexpr TChaineRessource RS_CorrigerDroitsDossier{
    "RS_CorrigerDroitsDossier", u"Voulez-vous corriger les droits sur ce dossier en tant qu'administrateur Windows ?"};
constexpr TChaineRessource RS_DroitsInsuffisants{"RS_DroitsInsuffisants", u"Droits insuffisants"};

class TApplicationCommuneGraphique : public TApplicationCommuneOrvandel {
public:
    void Initialiser() override;
    void Preparer() override;
    void Finaliser() override;
    void AfficherErreur(const QString& ATitre, const QString& AMessage) override;

    // The machine-wide data folder of the maker ("Orvandel"), created when missing.
    virtual QString DossierDonneesMachine();

protected:
    virtual bool PeutEcrireDans(const QString& ADossier);

private:
    TypeDialogueAssertion FDialogueAssertionPrecedent = nullptr;
};

} // namespace vsm
