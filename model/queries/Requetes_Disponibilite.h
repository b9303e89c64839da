#pragma once
// The article that carries the availabilities of a resource.

#include "core/calendar/Type_GenreRessource.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TParametresAnnee;
class TRequetesDomaines;
class TXiClasse;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationSalles;
class TXiSalle;

class TRequetesDisponibilite : public TRequetesXi {
public:
    TRequetesDisponibilite(TBaseXi* ABase, TXiProfesseur* AXiProfesseur, TXiClasse* AXiClasse, TXiSalle* AXiSalle,
                           TXiCours* AXiCours, TXiDisponibilite* AXiDisponibilite,
                           TXiPartieDeClasse* AXiPartieDeClasse, TXiRelationSalles* AXiRelationSalles,
                           TParametresAnnee* AParametresAnnee, TRequetesDomaines* ARequetesDomaines);

    // A class part's class (0 for a missing part); a room's outermost room
    // group, the room itself outside any group; otherwise ANumero.
    uint32_t GetArticleDeDisponibilite(TypeGenreRessource AGenre, uint32_t ANumero) const;

private:
    TXiProfesseur* FXiProfesseur;
    TXiClasse* FXiClasse;
    TXiSalle* FXiSalle;
    TXiCours* FXiCours;
    TXiDisponibilite* FXiDisponibilite;
    TXiPartieDeClasse* FXiPartieDeClasse;
    TXiRelationSalles* FXiRelationSalles;
    TParametresAnnee* FParametresAnnee;
    TRequetesDomaines* FRequetesDomaines;
};

} // namespace vsm
