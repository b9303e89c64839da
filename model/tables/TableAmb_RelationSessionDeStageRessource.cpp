#include "model/tables/TableAmb_RelationSessionDeStageRessource.h"

#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"

#include <vector>

namespace vsm {

void TXiRelationSessionDeStageRessource::DeclarerReferences() {
    TXiRelationSessionDeStageRessource_Base::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreRessource, false, false, QStringLiteral("GenreRessource"),
                              QStringLiteral("NumeroRessource"));
}

void TXiRelationSessionDeStageRessource::DeclarerValeursInterdites() {
    TXiRelationSessionDeStageRessource_Base::DeclarerValeursInterdites();
    const QString champ = QStringLiteral("NumeroRessource");
    DeclarerValeurInterditeParGenre(champ, uint32_t(TypeGenreRessource::Classe), FXiClasse->NumeroClasseVide());
    DeclarerValeurInterditeParGenre(champ, uint32_t(TypeGenreRessource::Groupe), FXiGroupe->NumeroGroupeVide());
}

uint32_t TXiRelationSessionDeStageRessource::ChercherRelation(uint32_t ANumeroSession, TypeGenreRessource AGenre,
                                                              uint32_t ANumeroRessource) {
    TypeRelationSessionDeStageRessource cle;
    cle.NumeroSessionDeStage = ANumeroSession;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    return FIndexNumeroSessionDeStageGenreRessourceNumeroRessource->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationSessionDeStageRessource::GetNumerosRelationsDeSession(uint32_t ANumeroSession) {
    TypeRelationSessionDeStageRessource cle;
    cle.NumeroSessionDeStage = ANumeroSession;
    return FIndexNumeroSessionDeStageGenreRessourceNumeroRessource->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationSessionDeStageRessource::GetNumerosRelationsDeRessource(uint32_t ANumeroRessource,
                                                                                     TypeGenreRessource AGenre) {
    TypeRelationSessionDeStageRessource cle;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ANumeroRessource;
    return FIndexGenreRessourceNumeroRessourceNumeroSessionDeStage->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationSessionDeStageRessource::GetNumerosRessourcesDeSession(uint32_t ANumeroSession,
                                                                                    TypeGenreRessource AGenre) {
    TypeRelationSessionDeStageRessource cle;
    cle.NumeroSessionDeStage = ANumeroSession;
    cle.GenreRessource = AGenre;
    std::vector<uint32_t> ressources;
    for (uint32_t n : FIndexNumeroSessionDeStageGenreRessourceNumeroRessource->ChercherNumeros(cle, 2))
        ressources.push_back(Contenu(n)->NumeroRessource);
    return TCardinalDynArray(std::span<const uint32_t>(ressources));
}

TCardinalDynArray TXiRelationSessionDeStageRessource::GetNumerosSessionsDeRessource(uint32_t ANumeroRessource,
                                                                                    TypeGenreRessource AGenre) {
    std::vector<uint32_t> sessions;
    for (uint32_t n : GetNumerosRelationsDeRessource(ANumeroRessource, AGenre))
        sessions.push_back(Contenu(n)->NumeroSessionDeStage);
    return TCardinalDynArray(std::span<const uint32_t>(sessions));
}

} // namespace vsm
