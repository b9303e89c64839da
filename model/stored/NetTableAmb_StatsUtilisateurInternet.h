#pragma once
// The stored forms of the connection days of the web-space users
// (model/stored/decl/TravauxVisasEtStatistiques.toml). The user is looked up
// in the table of the space's users (required); a space without users keeps
// none, silently. Grades files before 12 numbered academy users as old
// agents, renumbered as inspectors by the translator
// "AgentKorEnInspecteurPedagogique", and kept no staff member.

#include "model/stored/decl/TravauxVisasEtStatistiques.h"

namespace vsm {

class TNetStatsUtilisateurInternet : public TNetStatsUtilisateurInternet_Base {
public:
    using TNetStatsUtilisateurInternet_Base::TNetStatsUtilisateurInternet_Base;

protected:
    void CompleterLecture(const TypeNetStatsUtilisateurInternet& ASource, TypeStatsUtilisateurInternet& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeStatsUtilisateurInternet& ASource, TypeNetStatsUtilisateurInternet& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetStatsUtilisateurInternetKORAvant12_0_0 : public TNetStatsUtilisateurInternetKORAvant12_0_0_Base {
public:
    using TNetStatsUtilisateurInternetKORAvant12_0_0_Base::TNetStatsUtilisateurInternetKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetStatsUtilisateurInternetKORAvant12_0_0& ASource,
                          TypeStatsUtilisateurInternet& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
