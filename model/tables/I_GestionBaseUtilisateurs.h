#pragma once
// How any code reaches the users base of the server products and its four
// tables. This edition registers no users base: every accessor answers null
// and callers take their path for a missing users base (no login, default
// rights).

#include "core/objects/DictionnaireExtensions.h"
#include "model/tables/TableUTI_AffectationsUtilisateurs.h"

namespace vsm {

// The users base with its tables. (The store's connected-user operations
// reach the users base through their own narrower lookups, IGestionBaseUtilisateurs.)
struct IGestionBaseUtilisateursTables : IInterface {
    static constexpr TGUID IID = "{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}"_guid;
    virtual TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() = 0;
    virtual TXiUtilisateur* GetTableUtilisateurs() = 0;
    virtual TXiProfilServeur* GetTableProfilsServeur() = 0;
    virtual TAffectationsUtilisateurs* GetAffectationsUtilisateurs() = 0;
};

namespace I_GestionBaseUtilisateurs {

// The registered users base; null when none is registered and off the main thread.
IPtr<IGestionBaseUtilisateursTables> GetGestionBaseUtilisateurs();
// Its tables; null without a users base or when it fails (the failure goes to
// the developer trace, never to the caller).
TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs();
TXiUtilisateur* GetTableUtilisateurs();
TXiProfilServeur* GetTableProfilsServeur();
TAffectationsUtilisateurs* GetAffectationsUtilisateurs();

} // namespace I_GestionBaseUtilisateurs

} // namespace vsm
