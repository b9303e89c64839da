#pragma once
// The login and password texts of a credential, as screens and printouts
// show them.

#include "model/tables/decl/Authentifiants.h"
#include "store/xi/BaseXi.h"

namespace vsm {

class TRequetesVisuAuthentifiant : public TRequetesVisu {
public:
    using TRequetesVisu::TRequetesVisu;

    // The login in clear; empty for a credential without login.
    void LoginEnClair(const TypeAuthentifiant& AAuthentifiant, QString& ATexte) const;
    // The login when AAfficher is on, else "*****".
    void TexteLogin(const TypeAuthentifiant& AAuthentifiant, bool AAfficher, QString& ATexte) const;
    // "*****" when AMasquer is on and the credential hides its password, else
    // the password in clear.
    void TexteMotDePasse(const TypeAuthentifiant& AAuthentifiant, bool AMasquer, QString& ATexte) const;
};

} // namespace vsm
