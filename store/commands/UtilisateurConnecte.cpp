#include "store/commands/UtilisateurConnecte.h"

#include "core/objects/DictionnaireExtensions.h"

namespace vsm {

namespace {

struct TEtatConnexion {
    bool UtilisateurIdentifie = false;
    uint32_t IdentContexteCourant = 0;
    std::function<void()> Avant;
    std::function<void()> Apres;
};

TEtatConnexion& Etat() {
    static TEtatConnexion etat;
    return etat;
}

} // namespace

bool UtilisateurIdentifie() { return Etat().UtilisateurIdentifie; }
void SetUtilisateurIdentifie(bool AValeur) { Etat().UtilisateurIdentifie = AValeur; }

void PoserCrochetsConnexion(std::function<void()> AAvant, std::function<void()> AApres) {
    Etat().Avant = std::move(AAvant);
    Etat().Apres = std::move(AApres);
}

void NotifierConnexionUtilisateur(uint8_t AModeAcces, uint32_t ANumeroUtilisateur) {
    if (Etat().Avant)
        Etat().Avant();
    IPtr<IGestionUtilisateurConnecte> gestion = Extension<IGestionUtilisateurConnecte>();
    if (!Etat().UtilisateurIdentifie) {
        if (gestion)
            gestion->AucunUtilisateurConnecte();
        return;
    }
    IPtr<IGestionBaseUtilisateurs> base =
        ExtensionRequise<IGestionBaseUtilisateurs>(QStringLiteral("IGestionBaseUtilisateurs"));
    const uint32_t ident = base->IdentUtilisateur(ANumeroUtilisateur);
    ExtensionRequise<IGestionUtilisateurConnecte>(QStringLiteral("IGestionUtilisateurConnecte"))
        ->DefinirUtilisateurConnecte(0, AModeAcces, 0, ident, 0);
    if (Etat().Apres)
        Etat().Apres();
}

bool ModeAccesUtilisateur(uint32_t ANumeroUtilisateur, uint8_t& AModeAcces) {
    IPtr<IGestionBaseUtilisateurs> base = Extension<IGestionBaseUtilisateurs>();
    TypeGenreAutorisation autorisations = GA_Consult;
    if (!base || !base->GroupeUtilisateur(ANumeroUtilisateur, NumeroContexteCourant(), autorisations))
        return false;
    AModeAcces = autorisations == GA_Consult ? ModeAccesConsultation : ModeAccesModification;
    return true;
}

uint32_t NumeroContexteCourant() {
    IPtr<IGestionBaseUtilisateurs> base = Extension<IGestionBaseUtilisateurs>();
    return base ? base->NumeroDIdentContexte(Etat().IdentContexteCourant) : 0;
}

} // namespace vsm
