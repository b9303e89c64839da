#pragma once
// The stored forms of the reasons of student lateness and the example
// reasons of a new base (model/stored/decl/Motifs.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Motifs.h"

namespace vsm {

// The labels of the example reasons, in the order of their origins.
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_Convocation{"TableAmb_MotifRetard_RS_Convocation",
                                                                      u"CONVOCATION ADMINISTRATIVE"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_Divers{"TableAmb_MotifRetard_RS_Divers", u"DIVERS"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_ProblemeReveil{"TableAmb_MotifRetard_RS_ProblemeReveil",
                                                                         u"PROBLEME DE REVEIL"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_ProblemeTransport{
    "TableAmb_MotifRetard_RS_ProblemeTransport", u"PROBLEME DE TRANSPORT"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_RaisonsFamiliales{
    "TableAmb_MotifRetard_RS_RaisonsFamiliales", u"RAISONS FAMILIALES"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_RDVAssistantaSoc{"TableAmb_MotifRetard_RS_RDVAssistantaSoc",
                                                                           u"RDV ASSISTANTE SOCIALE"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_RDVCop{"TableAmb_MotifRetard_RS_RDVCop", u"RDV COP"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_RDVMedScolaire{"TableAmb_MotifRetard_RS_RDVMedScolaire",
                                                                         u"RDV MEDECIN SCOLAIRE"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_RDVMedExterieur{"TableAmb_MotifRetard_RS_RDVMedExterieur",
                                                                          u"RDV MEDICAL EXTERIEUR"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_ReunionAutre{"TableAmb_MotifRetard_RS_ReunionAutre",
                                                                       u"REUNION (AUTRE)"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_ReunionDelegue{"TableAmb_MotifRetard_RS_ReunionDelegue",
                                                                         u"REUNION DELEGUE"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_ReunionFSE{"TableAmb_MotifRetard_RS_ReunionFSE",
                                                                     u"REUNION FSE"};
inline constexpr TChaineRessource TableAmb_MotifRetard_RS_SansExcuse{"TableAmb_MotifRetard_RS_SansExcuse",
                                                                     u"SANS EXCUSES"};

// The example reasons parents may give themselves: miscellaneous, transport
// problem, family reasons.
bool MotifRetardADispositionParents(TypeOrigineCreationMotifRetard AOrigine);

// Grades files before 12, then before 20: the origin comes from the label
// (the program's own French labels, case ignored, not trimmed), the parents'
// availability from the origin.
class TNetMotifRetardKORAvant12_0_0 : public TNetMotifRetardKORAvant12_0_0_Base {
public:
    using TNetMotifRetardKORAvant12_0_0_Base::TNetMotifRetardKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetMotifRetardKORAvant12_0_0& ASource, TypeMotifRetard& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The exemption flag is taken over as stored.
class TNetMotifRetardKORAvantAmberon : public TNetMotifRetardKORAvantAmberon_Base {
public:
    using TNetMotifRetardKORAvantAmberon_Base::TNetMotifRetardKORAvantAmberon_Base;

protected:
    void CompleterLecture(const TypeNetMotifRetardKORAvantAmberon& ASource, TypeMotifRetard& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Files before 23: the parents' availability from the origin.
class TNetMotifRetardAmbAvant23_0_0 : public TNetMotifRetardAmbAvant23_0_0_Base {
public:
    using TNetMotifRetardAmbAvant23_0_0_Base::TNetMotifRetardAmbAvant23_0_0_Base;

protected:
    void CompleterLecture(const TypeNetMotifRetardAmbAvant23_0_0& ASource, TypeMotifRetard& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The thirteen example reasons, made only in a table that was empty: each
// found by its origin, else by its label, else made; one found by its label
// or made is then given its origin. A failing one is skipped.
class TGestionnaireArticlesInitiauxMotifRetard : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void CreerArticlesInitiaux(uint32_t ANombreArticles) override;
};

} // namespace vsm
