#pragma once
// The staff of grades files before 12 (model/stored/decl/TablesAvantAmberon.toml):
// each record becomes an educational inspector (its function was translated
// to -1) or a staff member, with its login and contact details made from its
// staff details; the translators "AgentKorEnInspecteurPedagogique" and
// "AgentKorEnPersonnel" give the new ident for the old one.

#include "core/crypto/Type_MotDePasseChiffre.h"
#include "model/stored/decl/TablesAvantAmberon.h"
#include "model/tables/decl/Authentifiants.h"
#include "model/tables/decl/Personnels.h"

#include <QtCore/QString>

namespace vsm {

class TXiAuthentifiant;

class TNetAgentKORAvant12_0_0 : public TNetAgentKORAvant12_0_0_Base {
public:
    using TNetAgentKORAvant12_0_0_Base::TNetAgentKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetAgentKORAvant12_0_0& ASource, TypeAgentKorAvantAmberon& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// The login length of replacement logins.
inline constexpr int LongueurLoginRemplacementAvantAmberon = 8;
// How many replacement logins are tried after the first refusal.
inline constexpr int EssaisLoginRemplacementAvantAmberon = 100;

// Creates AAuthentifiant; when the table refuses it (a login already held,
// say), tries again with the login "1RAZ" followed by random characters, at
// most EssaisLoginRemplacementAvantAmberon more times. 0 when every try was
// refused. Nothing of the login or password is traced.
uint32_t CreerAuthentifiantAvantAmberon(TXiAuthentifiant& AAuthentifiants, TypeAuthentifiant AAuthentifiant);

// The staff member's origin for its old name: the built-in staff members of
// those files by their names, the user's own otherwise.
TypeOrigineCreationPersonnel OriginePersonnelAvantAmberon(const QString& ANom);

void ApresInstanciationAgentAvantAmberon(TNetBase* ANetBase, TNetXi* ANet);

} // namespace vsm
