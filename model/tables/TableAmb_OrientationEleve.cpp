#include "model/tables/TableAmb_OrientationEleve.h"

#include "model/tables/RecherchesParChamp.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Option.h"
#include "model/tables/TableAmb_Orientation.h"
#include "model/tables/TableAmb_Specialite.h"
#include "model/tables/TableAmb_Zone.h"
#include "model/tables/Type_AvisOrientation.h"
#include "model/tables/Type_ReponseParent.h"

namespace vsm {

namespace {

// The text field of the article of ATable that the line's field designates;
// empty when the line or that article does not exist.
template <class L, class T>
QString TexteReference(const L* ALigne, uint32_t L::*AReference, const TXiClientServeur<T>* ATable,
                       QString T::*ATexte) {
    if (!ALigne)
        return QString();
    const T* a = ATable->Contenu(ALigne->*AReference);
    return a ? a->*ATexte : QString();
}

} // namespace

uint32_t TXiOrientationEleve::GetNumeroParEleveGenreOrdre(uint32_t ANumeroEleve, TypeGenreOrientation AGenre,
                                                          uint32_t AOrdre) {
    TypeOrientationEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.GenreOrientation = AGenre;
    cle.Ordre = AOrdre;
    return FIndexNumeroEleveGenreOrientationOrdre->ChercherPremier(cle);
}

void TXiOrientationEleve::GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroEleveGenreOrientationOrdre, &TypeOrientationEleve::NumeroEleve,
                                      ANumeroEleve);
}

void TXiOrientationEleve::GetNumerosParNumeroEtablissement(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroEtablissement, &TypeOrientationEleve::NumeroEtablissement, ANumero);
}

void TXiOrientationEleve::GetNumerosParNumeroOption(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroOption, &TypeOrientationEleve::NumeroOption, ANumero);
}

void TXiOrientationEleve::GetNumerosParNumeroOrientation(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroOrientation, &TypeOrientationEleve::NumeroOrientation, ANumero);
}

void TXiOrientationEleve::GetNumerosParNumeroSpecialite(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroSpecialite, &TypeOrientationEleve::NumeroSpecialite, ANumero);
}

void TXiOrientationEleve::GetNumerosParNumeroZone(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    ANumeros = NumerosParPremierChamp(FIndexNumeroZone, &TypeOrientationEleve::NumeroZone, ANumero);
}

QString TXiOrientationEleve::GetLibelleOrientation(uint32_t ANumero) const {
    return TexteReference(Contenu(ANumero), &TypeOrientationEleve::NumeroOrientation, FXiOrientation,
                          &TypeOrientation::Libelle);
}

QString TXiOrientationEleve::GetLibelleSpecialite(uint32_t ANumero) const {
    return TexteReference(Contenu(ANumero), &TypeOrientationEleve::NumeroSpecialite, FXiSpecialite,
                          &TypeSpecialite::Libelle);
}

QString TXiOrientationEleve::GetLibelleOption(uint32_t ANumero) const {
    const TypeOrientationEleve* l = Contenu(ANumero);
    if (!l)
        return QString();
    const TypeOption* o = FXiOption->Contenu(l->NumeroOption);
    if (!o)
        return QString();
    return o->Option1 + u' ' + o->Option2 + u' ' + o->Option3;
}

QString TXiOrientationEleve::GetNomEtablissement(uint32_t ANumero) const {
    return TexteReference(Contenu(ANumero), &TypeOrientationEleve::NumeroEtablissement, FXiEtablissement,
                          &TypeEtablissement::Nom);
}

QString TXiOrientationEleve::GetLibelleZone(uint32_t ANumero) const {
    return TexteReference(Contenu(ANumero), &TypeOrientationEleve::NumeroZone, FXiZone, &TypeZone::Libelle);
}

QString TXiOrientationEleve::GetLibelleAvisConseil(uint32_t ANumero, bool ALong) const {
    const TypeOrientationEleve* l = Contenu(ANumero);
    return l ? LibelleAvisOrientation(l->AvisConseil, ALong) : QString();
}

QString TXiOrientationEleve::GetLibelleAcceptationDesParents(uint32_t ANumero) const {
    if (ANumero == 0)
        return QString();
    return LibelleReponseParent(GetAcceptationDesParents(ANumero));
}

QString TXiOrientationEleve::GetLibelleSpecialiteDEleve(uint32_t ANumeroOrientation, uint32_t ANumeroEleve) {
    TCardinalDynArray lignes;
    GetNumerosParNumeroOrientation(ANumeroOrientation, lignes);
    QString r;
    for (uint32_t n : lignes)
        if (Contenu(n)->NumeroEleve == ANumeroEleve)
            r = GetLibelleSpecialite(n);
    return r;
}

QString TXiOrientationEleve::GetLibelleOptionDEleve(uint32_t ANumeroOrientation, uint32_t ANumeroEleve) {
    TCardinalDynArray lignes;
    GetNumerosParNumeroOrientation(ANumeroOrientation, lignes);
    QString r;
    for (uint32_t n : lignes)
        if (Contenu(n)->NumeroEleve == ANumeroEleve)
            r = GetLibelleOption(n);
    return r;
}

} // namespace vsm
