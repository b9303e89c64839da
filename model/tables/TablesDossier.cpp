#include "model/tables/TableAmb_ActeurDossier.h"
#include "model/tables/TableAmb_LieuDossier.h"
#include "model/tables/TableAmb_ObjetDossier.h"

namespace vsm {

// --- Actors

uint32_t TXiActeurDossier::GetNumeroParNom(const QString& ANom) {
    TypeActeurDossier cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

void TXiActeurDossier::GetNumerosTriesParNom(TCardinalDynArray& ANumeros) { ANumeros = FIndexNom->Numeros(); }

void TXiActeurDossier::GetNom(uint32_t ANumero, QString& ANom) const {
    const TypeActeurDossier* a = Contenu(ANumero);
    ANom = a ? a->Nom : QString();
}

// --- Places

uint32_t TXiLieuDossier::GetNumeroParGenreEtNom(TypeGenreLieuDossier AGenreLieu, const QString& ANom) {
    TypeLieuDossier cle;
    cle.GenreLieu = AGenreLieu;
    cle.Nom = ANom;
    return FIndexGenreLieuNom->ChercherPremier(cle);
}

void TXiLieuDossier::GetNumerosParGenreLieu(TypeGenreLieuDossier AGenreLieu, TCardinalDynArray& ANumeros) {
    TypeLieuDossier cle;
    cle.GenreLieu = AGenreLieu;
    ANumeros = FIndexGenreLieuNom->ChercherNumeros(cle, 1);
}

void TXiLieuDossier::GetNom(uint32_t ANumero, QString& ANom) const {
    const TypeLieuDossier* a = Contenu(ANumero);
    ANom = a ? a->Nom : QString();
}

// --- Motives

bool TXiObjetDossier::EstPredefini(uint32_t ANumero) const {
    switch (GetArticle(ANumero, 1)->Contenu.OrigineCreation) {
    case OCOD_Pre_Stage_EnvoieCourrier:
    case OCOD_Pre_Absenteisme_SignalementALaFamille:
    case OCOD_Pre_Absenteisme_SignalementAcademique:
        return true;
    default:
        return false;
    }
}

bool TXiObjetDossier::EstModifiable(uint32_t ANumero) {
    return !EstPredefini(ANumero) && TXiObjetDossier_Base::EstModifiable(ANumero);
}

bool TXiObjetDossier::EstSupprimable(uint32_t ANumero) {
    return !EstPredefini(ANumero) && TXiObjetDossier_Base::EstSupprimable(ANumero);
}

void TXiObjetDossier::Vider() {
    TXiObjetDossier_Base::Vider();
    NumeroObjetEnvoiCourrier = 0;
}

void TXiObjetDossier::InitialiserArticleVide(TypeObjetDossier& AArticle) {
    TXiObjetDossier_Base::InitialiserArticleVide(AArticle);
    AArticle.Couleur = clWhite;
}

uint32_t TXiObjetDossier::GetNumeroParCategorieEtLibelle(TypeGenreCategorieDossier AGenreCategorie,
                                                         const QString& ALibelle, bool ASansCasseNiAccents) {
    TypeObjetDossier cle;
    cle.GenreCategorieDossier = AGenreCategorie;
    if (ASansCasseNiAccents)
        return ChercherParLibelleTolerant(FIndexCategorieLibelle, ALibelle, &cle);
    cle.Libelle = ALibelle;
    return FIndexCategorieLibelle->ChercherPremier(cle);
}

TColor TXiObjetDossier::GetCouleur(uint32_t ANumero) const {
    const TypeObjetDossier* a = Contenu(ANumero);
    return a ? a->Couleur : clWhite;
}

void TXiObjetDossier::GetLibelle(uint32_t ANumero, bool AAvecMotifInconnu, QString& ALibelle) const {
    if (const TypeObjetDossier* a = Contenu(ANumero))
        ALibelle = a->Libelle;
    else
        ALibelle = AAvecMotifInconnu ? ChargerChaineRessource(RS_MotifNonEncoreConnu) : QString();
}

} // namespace vsm
