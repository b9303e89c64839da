#pragma once
// Telling the connected-user manager who logged in and with which access
// mode, and the access mode a user's group gives. The users base and the
// connected-user manager are extensions; the system registers no users base,
// so by default no group is found.
//
// The users base is reached through the few lookups these operations need;
// the users base itself (its tables of users, groups and contexts) answers
// them when it exists.

#include "platform/rtl/Interface.h"

#include <cstdint>
#include <functional>

namespace vsm {

enum TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };

// The access modes told to the connected-user manager.
inline constexpr uint8_t ModeAccesModification = 0;
inline constexpr uint8_t ModeAccesConsultation = 2;

struct IGestionBaseUtilisateurs : IInterface {
    static constexpr TGUID IID = "{505178CC-0F76-4556-9D02-48B3AB2FBB6E}"_guid;
    // The Ident of the user of that article number; the users table's
    // article-missing error when there is none.
    virtual uint32_t IdentUtilisateur(uint32_t ANumeroUtilisateur) = 0;
    // The authorisations of the user's group in that context; false when the
    // user has no group there.
    virtual bool GroupeUtilisateur(uint32_t ANumeroUtilisateur, uint32_t ANumeroContexte,
                                   TypeGenreAutorisation& AAutorisations) = 0;
    // The article number of the context of that ident (0 when none).
    virtual uint32_t NumeroDIdentContexte(uint32_t AIdentContexte) = 0;
};

struct IGestionUtilisateurConnecte : IInterface {
    static constexpr TGUID IID = "{D2D41F06-431D-4186-AEE9-AC74DA3C35BB}"_guid;
    virtual void DefinirUtilisateurConnecte(uint32_t AValeur1, uint8_t AModeAcces, uint32_t AValeur3,
                                            uint32_t AIdentUtilisateur, uint32_t AValeur5) = 0;
    // All values 0, access mode 6.
    virtual void AucunUtilisateurConnecte() = 0;
};

// Whether a user has been identified; false at start, set by the login screens.
bool UtilisateurIdentifie();
void SetUtilisateurIdentifie(bool AValeur);

// The hooks run before and after a login is recorded; empty by default.
void PoserCrochetsConnexion(std::function<void()> AAvant, std::function<void()> AApres);

// With a user identified: the before hook, the user's record read from the
// users base, the connected user recorded (access mode, the user's Ident),
// the after hook. Without: no user connected.
void NotifierConnexionUtilisateur(uint8_t AModeAcces, uint32_t ANumeroUtilisateur);

// The access mode the user's group gives in the current context (0 for
// administration and modification rights, 2 for consultation); false, the
// mode untouched, when no group is found.
bool ModeAccesUtilisateur(uint32_t ANumeroUtilisateur, uint8_t& AModeAcces);

// The article number of the current context (whose ident starts at 0) in the
// users base; 0 without a users base.
uint32_t NumeroContexteCourant();

} // namespace vsm
