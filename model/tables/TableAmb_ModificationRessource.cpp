#include "model/tables/TableAmb_ModificationRessource.h"

namespace vsm {

void TXiModificationRessource::DeclarerReferences() {
    TXiModificationRessource_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoGenreRessourceEx, false, false, QStringLiteral("GenreRessourceEx"),
                              QStringLiteral("NumeroRessource"));
}

uint32_t TXiModificationRessource::GetNumeroModification(TypeGenreRessourceEx AGenreRessourceEx,
                                                         uint32_t ANumeroRessource,
                                                         TypeGenreModificationRessource AGenreModification) {
    TypeModificationRessource cle;
    cle.GenreRessourceEx = AGenreRessourceEx;
    cle.NumeroRessource = ANumeroRessource;
    cle.GenreModification = AGenreModification;
    return FIndexGenreRessourceExNumeroRessourceGenreModification->ChercherPremier(cle);
}

TCardinalDynArray TXiModificationRessource::GetNumerosDeLaRessource(uint32_t ANumeroRessource,
                                                                    TypeGenreRessourceEx AGenreRessourceEx) {
    TypeModificationRessource cle;
    cle.GenreRessourceEx = AGenreRessourceEx;
    cle.NumeroRessource = ANumeroRessource;
    return FIndexGenreRessourceExNumeroRessourceGenreModification->ChercherNumeros(cle, 2);
}

TypeGenreRessource GenreRessourceDeGenreRessourceEx(TypeGenreRessourceEx AGenreEx) {
    switch (AGenreEx) {
    case GroupeEx:
        return TypeGenreRessource::Groupe;
    case ClasseEx:
        return TypeGenreRessource::Classe;
    case PartieEx:
        return TypeGenreRessource::PartieDivision;
    case SalleEx:
        return TypeGenreRessource::Salle;
    default:
        return TypeGenreRessource::Professeur;
    }
}

TypeGenreRessourceEx GenreRessourceExDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return ProfesseurEx;
    case TypeGenreRessource::Groupe:
        return GroupeEx;
    case TypeGenreRessource::Classe:
        return ClasseEx;
    case TypeGenreRessource::PartieDivision:
        return PartieEx;
    case TypeGenreRessource::Salle:
        return SalleEx;
    default:
        return InvalideEx;
    }
}

} // namespace vsm
