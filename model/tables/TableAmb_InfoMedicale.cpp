#include "model/tables/TableAmb_InfoMedicale.h"

namespace vsm {

namespace {

TypeInfoMedicale CleGenre(TypeGenreInfoMedicale AGenre) {
    TypeInfoMedicale cle{};
    cle.TypeInfo = AGenre;
    return cle;
}

} // namespace

void TXiInfoMedicale::ProtegerArticle(uint32_t ANumero) {
    if (ExisteArticle(ANumero))
        FProteges.Add(ANumero);
}

bool TXiInfoMedicale::EstModifiable(uint32_t ANumero) {
    return !EstProtege(ANumero) && TXiInfoMedicale_Base::EstModifiable(ANumero);
}

bool TXiInfoMedicale::EstSupprimable(uint32_t ANumero) {
    return !EstProtege(ANumero) && TXiInfoMedicale_Base::EstSupprimable(ANumero);
}

void TXiInfoMedicale::InitialiserArticleVide(TypeInfoMedicale& AArticle) {
    TXiInfoMedicale_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCIFM_Utilisateur;
}

TypeModeIndexation TXiInfoMedicale::FiltreIndex(const TypeInfoMedicale& AArticle) {
    return AArticle.OrigineCreation >= OCIFM_Pre_Vaccin_Tetanos &&
                   AArticle.OrigineCreation <= OCIFM_Pre_Restriction_Vegetarien
               ? modeUnique
               : modeNonIndexe;
}

uint32_t TXiInfoMedicale::GetNumeroParGenreEtLibelle(TypeGenreInfoMedicale AGenre, const QString& ALibelle) {
    TypeInfoMedicale cle = CleGenre(AGenre);
    cle.Libelle = ALibelle;
    return FIndexGenreLibelle->ChercherPremier(cle);
}

uint32_t TXiInfoMedicale::ChercherParGenreEtLibelle(TypeGenreInfoMedicale AGenre, const QString& ALibelle,
                                                    bool AApproche) {
    if (!AApproche)
        return GetNumeroParGenreEtLibelle(AGenre, ALibelle);
    const TypeInfoMedicale cle = CleGenre(AGenre);
    return ChercherParLibelleTolerant(FIndexGenreLibelle, ALibelle, &cle);
}

TCardinalDynArray TXiInfoMedicale::ListerParGenre(TypeGenreInfoMedicale AGenre) {
    return FIndexGenreLibelle->ChercherNumeros(CleGenre(AGenre), 1);
}

uint32_t TXiInfoMedicale::NombreParGenre(TypeGenreInfoMedicale AGenre) {
    return FIndexGenreLibelle->CompterEgaux(CleGenre(AGenre), 1);
}

uint32_t TXiInfoMedicale::GetRangPremierDeGenre(TypeGenreInfoMedicale AGenre) {
    bool trouve = false;
    const uint32_t rang = FIndexGenreLibelle->Rechercher(CleGenre(AGenre), 1, trouve);
    return trouve ? rang : 0;
}

bool TXiInfoMedicale::EstDeGenre(uint32_t ANumero, TypeGenreInfoMedicale AGenre) const {
    const TypeInfoMedicale* a = Contenu(ANumero);
    return a && a->TypeInfo == AGenre;
}

} // namespace vsm
