#include "model/tables/TableAmb_Rencontre.h"

#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_SessionRencontre.h"
#include "store/xi/ExceptionsXi.h"

namespace vsm {

void TXiRencontre::DeclarerValeursInterdites() {
    TXiRencontre_Base::DeclarerValeursInterdites();
    const uint32_t parDefaut = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    // Before the teachers' built-in articles exist there is nothing to forbid.
    if (parDefaut != 0)
        DeclarerValeurInterdite(QStringLiteral("NumeroProfesseur"), parDefaut);
}

void TXiRencontre::InitialiserArticleVide(TypeRencontre& AArticle) {
    TXiRencontre_Base::InitialiserArticleVide(AArticle);
    AArticle.Place = PlaceRencontreNonPlacee;
    AArticle.MeilleurePlace = PlaceRencontreNonPlacee;
    AArticle.Etat = TypeEtatCours::APoser;
    AArticle.Duree = 5;
    AArticle.NumeroProfesseur = FXiProfesseur ? FXiProfesseur->NumeroProfesseurParDefaut() : 0;
    AArticle.EstExtraite = true;
    AArticle.VoeuEleve = TypeVoeuRencontre::Souhaite;
    AArticle.VoeuProfesseur = TypeVoeuRencontre::Souhaite;
    AArticle.EstIndispensable = true;
}

TCardinalDynArray TXiRencontre_Base::ListerParEleve(uint32_t AEleve) {
    TypeRencontre cle;
    cle.NumeroEleve = AEleve;
    return FIndexEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRencontre_Base::ListerParProfesseur(uint32_t AProfesseur) {
    TypeRencontre cle;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexProfesseur->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRencontre_Base::ListerParSession(uint32_t ASession) {
    TypeRencontre cle;
    cle.NumeroSessionRencontre = ASession;
    return FIndexOrdreSession->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRencontre_Base::ListerParSessionEtEleve(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur) {
    TypeRencontre cle;
    cle.NumeroSessionRencontre = ASession;
    cle.NumeroEleve = AEleve;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexSession->ChercherNumeros(cle, AProfesseur != 0 ? 3 : 2);
}

TCardinalDynArray TXiRencontre_Base::ListerParEleveEtSession(uint32_t AEleve, uint32_t ASession) {
    return ListerParSessionEtEleve(ASession, AEleve, 0);
}

bool TXiRencontre_Base::ChevaucheHeureSuivante(uint32_t ARencontre) const {
    const TypeRencontre* r = Contenu(ARencontre);
    if (!r || !FXiSessionRencontre || !FXiSessionRencontre->ExisteArticle(r->NumeroSessionRencontre))
        return false;
    // In 64 bits: a place and a length near the top of the range do not wrap.
    const uint64_t finHeure = uint64_t(r->Place / 60) * 60 + 60;
    return finHeure < uint64_t(r->Place) + r->Duree;
}

bool TXiRencontre_Base::PlaceHorsPlage(uint32_t ARencontre, uint32_t ADebut, uint32_t AFin) const {
    const TypeRencontre* r = Contenu(ARencontre);
    if (!r || (r->Etat != TypeEtatCours::Impose && r->Etat != TypeEtatCours::Pose))
        return false;
    return r->Place < ADebut || uint64_t(r->Place) + r->Duree > AFin;
}

uint32_t TXiRencontre_Base::NombreIndispensables() const {
    uint32_t nombre = 0;
    for (const uint32_t n : FIndexSession->Numeros())
        if (Contenu(n)->EstIndispensable)
            ++nombre;
    return nombre;
}

TDateTime TXiRencontre_Base::GetJourDeRencontre(uint32_t ARencontre) const {
    TypeRencontre r;
    LireArticle(ARencontre, r);
    if (!FXiSessionRencontre)
        throw EExceptionArticleInexistant(this, r.NumeroSessionRencontre);
    return FXiSessionRencontre->GetJour(r.NumeroSessionRencontre);
}

} // namespace vsm
