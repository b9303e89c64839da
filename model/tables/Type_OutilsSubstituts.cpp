#include "model/tables/Type_OutilsSubstituts.h"

#include <iterator>

namespace vsm {

TypeRecModelesRCRTmp::TypeRecModelesRCRTmp(const TypeModelesRCRTmp& AModeles)
    : ModelesProfesseur(AModeles[std::size_t(TypeGenreRessource::Professeur)]),
      ModelesGroupe(AModeles[std::size_t(TypeGenreRessource::Groupe)]),
      ModelesClasse(AModeles[std::size_t(TypeGenreRessource::Classe)]),
      ModelesPartieDivision(AModeles[std::size_t(TypeGenreRessource::PartieDivision)]),
      ModelesSalle(AModeles[std::size_t(TypeGenreRessource::Salle)]) {}

TypeRecModelesRCRTmp::operator TypeModelesRCRTmp() const {
    TypeModelesRCRTmp r;
    r[std::size_t(TypeGenreRessource::Professeur)] = ModelesProfesseur;
    r[std::size_t(TypeGenreRessource::Groupe)] = ModelesGroupe;
    r[std::size_t(TypeGenreRessource::Classe)] = ModelesClasse;
    r[std::size_t(TypeGenreRessource::PartieDivision)] = ModelesPartieDivision;
    r[std::size_t(TypeGenreRessource::Salle)] = ModelesSalle;
    return r;
}

TypeRecModelePrecisionsDroitsTmp::TypeRecModelePrecisionsDroitsTmp(const TypeModelePrecisionsDroitsTmp& AModeles) {
    TypeModelePrecisionsDroitsTmp* groupes[] = {&ModelesGroupeUtilisateur, &ModelesUtilisateur,
                                                &ModelesProfilProfesseur, &ModelesProfesseur};
    int32_t nombres[std::size(groupes)] = {};
    for (TypeModelePrecisionsDroitsTmp* g : groupes)
        g->SetLength(AModeles.Length());
    for (const TypeModelePrecisionDroitTmp& m : AModeles) {
        const std::size_t i = std::size_t(m.GenrePour);
        if (i < std::size(groupes))
            (*groupes[i])[nombres[i]++] = m;
    }
    for (std::size_t i = 0; i < std::size(groupes); ++i)
        groupes[i]->SetLength(nombres[i]);
}

TypeRecModelePrecisionsDroitsTmp::operator TypeModelePrecisionsDroitsTmp() const {
    const TypeModelePrecisionsDroitsTmp* groupes[] = {&ModelesGroupeUtilisateur, &ModelesUtilisateur,
                                                      &ModelesProfilProfesseur, &ModelesProfesseur};
    int32_t total = 0;
    for (const TypeModelePrecisionsDroitsTmp* g : groupes)
        total += g->Length();
    TypeModelePrecisionsDroitsTmp r(total);
    int32_t k = 0;
    for (const TypeModelePrecisionsDroitsTmp* g : groupes)
        for (const TypeModelePrecisionDroitTmp& m : *g)
            r[k++] = m;
    return r;
}

} // namespace vsm
