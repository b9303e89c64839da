#include "model/tables/TableAmb_RelationDossierInfoMedical.h"

#include "core/containers/TypesUtiles.h"

#include <vector>

namespace vsm {

namespace {

TypeRelationDossierInfoMedical Cle(uint32_t ANumeroDossier, uint32_t ANumeroInfo) {
    TypeRelationDossierInfoMedical cle{};
    cle.NumeroDossierMedical = ANumeroDossier;
    cle.NumeroInfoMedicale = ANumeroInfo;
    return cle;
}

} // namespace

uint32_t TXiRelationDossierInfoMedical::GetNumero(uint32_t ANumeroDossier, uint32_t ANumeroInfo) {
    return FIndexNumeroDossierMedicalNumeroInfoMedicale->ChercherPremier(Cle(ANumeroDossier, ANumeroInfo));
}

TCardinalDynArray TXiRelationDossierInfoMedical::ListerParDossier(uint32_t ANumeroDossier) {
    return FIndexNumeroDossierMedicalNumeroInfoMedicale->ChercherNumeros(Cle(ANumeroDossier, 0), 1);
}

TCardinalDynArray TXiRelationDossierInfoMedical::ListerParInfoMedicale(uint32_t ANumeroInfo) {
    return FIndexNumeroInfoMedicaleNumeroDossierMedical->ChercherNumeros(Cle(0, ANumeroInfo), 1);
}

TCardinalDynArray TXiRelationDossierInfoMedical::ListerInfosDeDossier(uint32_t ANumeroDossier) {
    std::vector<uint32_t> infos;
    for (uint32_t n : ListerParDossier(ANumeroDossier))
        infos.push_back(Contenu(n)->NumeroInfoMedicale);
    return VersCardinalDynArray(infos);
}

TCardinalDynArray TXiRelationDossierInfoMedical::ListerParDossierEtGenre(uint32_t ANumeroDossier,
                                                                         TypeGenreInfoMedicale AGenre) {
    std::vector<uint32_t> relations;
    for (uint32_t n : ListerParDossier(ANumeroDossier))
        if (FXiInfoMedicale->EstDeGenre(Contenu(n)->NumeroInfoMedicale, AGenre))
            relations.push_back(n);
    return VersCardinalDynArray(relations);
}

void TXiRelationDossierInfoMedical::ListerInfosDeDossierParGenre(uint32_t ANumeroDossier, TypeGenreInfoMedicale AGenre,
                                                                 bool AAlimentairesSeulement, bool ATrier,
                                                                 TCardinalDynArray& AListe) {
    std::vector<uint32_t> infos;
    for (uint32_t n : ListerParDossier(ANumeroDossier)) {
        const uint32_t info = Contenu(n)->NumeroInfoMedicale;
        if (FXiInfoMedicale->EstDeGenre(info, AGenre) &&
            (!AAlimentairesSeulement || FXiInfoMedicale->EstAlimentaire(info)))
            infos.push_back(info);
    }
    AListe = ATrier && infos.size() > 1 ? FXiInfoMedicale->IndexGenreLibelle()->TrierNumeros(infos, false)
                                        : VersCardinalDynArray(infos);
}

TDateTime TXiRelationDossierInfoMedical::GetDateRappelDe(uint32_t ANumeroInfo, uint32_t ANumeroDossier) {
    return GetDateRappel(GetNumero(ANumeroDossier, ANumeroInfo));
}

} // namespace vsm
