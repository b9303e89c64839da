#pragma once
// The pillars of the competence framework a class works on, each at a level.
// Lists follow the index they come from (equal keys in article-number order);
// lists of other tables' numbers hold each number once unless said otherwise.

#include "model/tables/decl/PiliersDesClasses.h"

namespace vsm {

// What ListerClassesDeNiveauParPalier asks of a class's pillars at the level.
enum TypeModeClassesParPalier : uint8_t {
    mcpTousPiliers = 0,       // any pillar
    mcpPiliersOfficiels = 1,  // a pillar not made by the user
    mcpPiliersUtilisateur = 2 // a pillar made by the user
};

class TXiRelationClassePilierDeCompetence : public TXiRelationClassePilierDeCompetence_Base {
public:
    using TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base;

    // 0 when none.
    uint32_t ChercherParClassePilierPalier(uint32_t AClasse, uint32_t APilier, uint32_t APalier);

    // --- Articles
    // By pillar, then level.
    TCardinalDynArray ListerParClasse(uint32_t AClasse);
    // By level, then class.
    TCardinalDynArray ListerParPilier(uint32_t APilier);
    TCardinalDynArray ListerParPalier(uint32_t APalier);
    // By level.
    TCardinalDynArray ListerParClasseEtPilier(uint32_t AClasse, uint32_t APilier);
    // By class.
    TCardinalDynArray ListerParPilierEtPalier(uint32_t APilier, uint32_t APalier);
    // The class's articles at that level, in ListerParClasse order.
    TCardinalDynArray ListerParClasseEtPalier(uint32_t AClasse, uint32_t APalier);
    // The class's articles for the pillar coded "LVE-A2"; empty without that pillar.
    TCardinalDynArray ListerLVEParClasse(uint32_t AClasse);

    bool ExisteClassePilier(uint32_t AClasse, uint32_t APilier);
    bool ExisteClassePalier(uint32_t AClasse, uint32_t APalier);

    // --- Numbers of other tables
    TCardinalDynArray ListerPiliersDeClasse(uint32_t AClasse);
    TCardinalDynArray ListerPiliersDeClasseEtPalier(uint32_t AClasse, uint32_t APalier);
    // One level per article (repeats kept).
    TCardinalDynArray ListerPaliersDeClasseEtPilier(uint32_t AClasse, uint32_t APilier);
    TCardinalDynArray ListerClassesDePilier(uint32_t APilier);
    // One class per article.
    TCardinalDynArray ListerClassesDePilierEtPalier(uint32_t APilier, uint32_t APalier);
    // The class's pillars in the pillars' own order; the user's pillars only
    // with AAvecPiliersUtilisateur.
    TCardinalDynArray ListerPiliersDeClasseParOrdre(uint32_t AClasse, bool AAvecPiliersUtilisateur);
    // The class's user pillars, in the pillars' own order.
    TCardinalDynArray ListerPiliersUtilisateurDeClasse(uint32_t AClasse);
    // The classes of the school level ANiveau, in the class table's order, that
    // have an article at APalier whose pillar satisfies AMode (any other mode: none).
    TCardinalDynArray ListerClassesDeNiveauParPalier(uint32_t APalier, uint32_t ANiveau, uint8_t AMode);

private:
    // The pillars of the class in the pillar table's order, keeping those AGarder accepts.
    template <class Filtre>
    TCardinalDynArray PiliersDeClasseParOrdre(uint32_t AClasse, Filtre AGarder);
};

} // namespace vsm
