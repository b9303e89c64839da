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

class TRequetesAuthentifiant;

// The same texts for one kind of person, read through that kind's credential
// queries. A person without a credential of a kind reads the default
// credential of that kind.
class TRequetesVisuAuthentifiantIndividu : public TRequetesVisuAuthentifiant {
public:
    TRequetesVisuAuthentifiantIndividu(TBaseXi* ABase, TRequetesAuthentifiant* ARequetesAuthentifiant)
        : TRequetesVisuAuthentifiant(ABase), FRequetesAuthentifiant(ARequetesAuthentifiant) {}

    // The login when AAfficher is on, else "*****".
    void Login(uint32_t AIndividu, bool AAfficher, QString& ATexte) const;
    void Login(uint32_t AIndividu, QString& ATexte) const { Login(AIndividu, true, ATexte); }
    void LoginENT(uint32_t AIndividu, bool AAfficher, QString& ATexte) const;
    void LoginENT(uint32_t AIndividu, QString& ATexte) const { LoginENT(AIndividu, true, ATexte); }
    void LoginCAS(uint32_t AIndividu, QString& ATexte) const;
    // The credential hides its password.
    bool MotDePasseMasque(uint32_t AIndividu) const;
    // "*****" when AMasquer is on and the credential hides its password.
    void MotDePasse(uint32_t AIndividu, bool AMasquer, QString& ATexte) const;

private:
    TRequetesAuthentifiant* FRequetesAuthentifiant;
};

} // namespace vsm
