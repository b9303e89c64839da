#include "model/tables/Type_EspaceInternet.h"

#include <initializer_list>

namespace vsm {

namespace {

// A constant set of tab ordinals 0..87 (the range the saved sets cover).
class TEnsembleOnglets {
public:
    static constexpr uint32_t Max = 87;

    constexpr TEnsembleOnglets(std::initializer_list<TypeGenreOngletInternet> AOnglets) {
        for (TypeGenreOngletInternet o : AOnglets)
            FBits[uint32_t(o) / 64] |= uint64_t(1) << (uint32_t(o) % 64);
    }
    constexpr bool Contient(TypeGenreOngletInternet AOnglet) const {
        const uint32_t o = uint32_t(AOnglet);
        return o <= Max && ((FBits[o / 64] >> (o % 64)) & 1u) != 0;
    }

private:
    uint64_t FBits[2] = {};
};

constexpr TEnsembleOnglets OngletsGeneraux{
    Onglet_General_VieEtablissement, Onglet_General_Notes,          Onglet_General_Bulletins,
    Onglet_General_VieScolaire,      Onglet_General_MesDonnees,     Onglet_General_Resultats,
    Onglet_General_Orientations,     Onglet_General_DansLaClasse,   Onglet_General_Stage,
    Onglet_General_Competences,      Onglet_General_Brevet,         Onglet_General_EquipePedagogique,
    Onglet_General_EmploiDuTemps,    Onglet_General_CahierDeTextes, Onglet_General_Manuels,
    Onglet_General_Trombinoscope};

constexpr TEnsembleOnglets OngletsVS{Onglet_General_VieScolaire,
                                     Onglet_EmploiDuTemps,
                                     Onglet_CahierDeTexte,
                                     Onglet_Remplacements,
                                     Onglet_Absences,
                                     Onglet_Dossier,
                                     Onglet_Saisie_CahierDeTextes,
                                     Onglet_Saisie_Absences,
                                     Onglet_CompteGadget,
                                     Onglet_InfoMedicale,
                                     Onglet_General_DansLaClasse,
                                     Onglet_EmploiDuTempsClasse,
                                     Onglet_General_CahierDeTextes,
                                     Onglet_CahierDeTextesClasse,
                                     Onglet_Punitions,
                                     Onglet_CahierDeTexte_Progression,
                                     Onglet_Dispenses,
                                     Onglet_AbsencesEtRetards,
                                     Onglet_SuivisAbsenceRetard,
                                     Onglet_Affectation_Progression,
                                     Onglet_Saisie_CarnetCorrespondance,
                                     Onglet_EmploiDuTempsSalle};

constexpr TEnsembleOnglets OngletsDeParametrage{Onglet_General_Options_Generales};

} // namespace

bool TTypeGenresOngletInternet::EstUnOngletGeneral(TypeGenreOngletInternet AGenreOnglet) {
    return OngletsGeneraux.Contient(AGenreOnglet);
}

bool TTypeGenresOngletInternet::EstUnOngletVS(TypeGenreOngletInternet AGenreOnglet) {
    return OngletsVS.Contient(AGenreOnglet);
}

bool TTypeGenresOngletInternet::EstUnOngletDeParametrage(TypeGenreOngletInternet AGenreOnglet) {
    return OngletsDeParametrage.Contient(AGenreOnglet);
}

} // namespace vsm
