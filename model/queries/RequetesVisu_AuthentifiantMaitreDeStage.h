#pragma once
// The login and password texts of an internship master's credentials. A person without
// a credential of a kind reads the default credential of that kind.

#include "model/queries/RequetesVisu_Authentifiant.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

class TRequetesAuthentifiantMaitreDeStage;

class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisuAuthentifiant {
public:
    TRequetesVisuAuthentifiantMaitreDeStage(TBaseXi* ABase, TRequetesAuthentifiantMaitreDeStage* ARequetesAuthentifiant);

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
    TRequetesAuthentifiantMaitreDeStage* FRequetesAuthentifiant;
};

} // namespace vsm
