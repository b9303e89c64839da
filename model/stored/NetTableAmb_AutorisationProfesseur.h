#pragma once
// The stored forms of the teacher rights profiles: the origin kept on 32
// bits, the older layouts with their rights records converted and their
// timetable rights brought up to date, and the two built-in profiles
// (model/stored/decl/AutorisationsProfesseur.toml).

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/AutorisationsProfesseur.h"

namespace vsm {

class TNetAutorisationProfesseur : public TNetAutorisationProfesseur_Base {
public:
    using TNetAutorisationProfesseur_Base::TNetAutorisationProfesseur_Base;

protected:
    void CompleterLecture(const TypeNetAutorisationProfesseur& ASource, TypeAutorisationProfesseur& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeAutorisationProfesseur& ASource, TypeNetAutorisationProfesseur& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// One older layout whose read conversion is written by hand.
#define VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(SUFFIXE)                                                             \
    class TNetAutorisationProfesseur##SUFFIXE : public TNetAutorisationProfesseur##SUFFIXE##_Base {                  \
    public:                                                                                                          \
        using TNetAutorisationProfesseur##SUFFIXE##_Base::TNetAutorisationProfesseur##SUFFIXE##_Base;                \
                                                                                                                     \
    protected:                                                                                                       \
        void CompleterLecture(const TypeNetAutorisationProfesseur##SUFFIXE& ASource,                                 \
                              TypeAutorisationProfesseur& ADestination, IPtr<IErreur>& AErreur,                      \
                              uint8_t AGenre) override;                                                              \
    };

VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(AMBAvant23_0_0)
VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(AMBAvant22_0_1_1)
VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(AMBAvant22_0_0)
VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(Avant21_0_0)
VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(TEVAvant20_0_0)
VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(TEVAvant16_0_2_4)
VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(TEVAvant16_0_2)
VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(KORAvant20_0_0)
VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE(KORAvant12_0_0)

#undef VSM_NET_AUTORISATION_PROFESSEUR_ANCIENNE

// The two built-in profiles, "Profil 1" and "Profil 2" (translated), the
// second with the principal teacher's rights. A profile of the row's origin
// is left alone; else a profile bearing the row's label is given the origin
// (even when nothing else may change); else the row is made when creation is
// allowed. The profiles are not protected.
class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
