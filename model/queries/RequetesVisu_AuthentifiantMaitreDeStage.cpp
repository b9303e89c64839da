#include "model/queries/RequetesVisu_AuthentifiantMaitreDeStage.h"

#include "model/queries/Requetes_Authentifiant.h"

namespace vsm {

TRequetesVisuAuthentifiantMaitreDeStage::TRequetesVisuAuthentifiantMaitreDeStage(
    TBaseXi* ABase, TRequetesAuthentifiantMaitreDeStage* ARequetesAuthentifiant)
    : TRequetesVisuAuthentifiant(ABase), FRequetesAuthentifiant(ARequetesAuthentifiant) {}

void TRequetesVisuAuthentifiantMaitreDeStage::Login(uint32_t AIndividu, bool AAfficher, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    TexteLogin(a, AAfficher, ATexte);
}

void TRequetesVisuAuthentifiantMaitreDeStage::LoginENT(uint32_t AIndividu, bool AAfficher, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiantENT(AIndividu, a);
    TexteLogin(a, AAfficher, ATexte);
}

void TRequetesVisuAuthentifiantMaitreDeStage::LoginCAS(uint32_t AIndividu, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiantCAS(AIndividu, a);
    TexteLogin(a, true, ATexte);
}

bool TRequetesVisuAuthentifiantMaitreDeStage::MotDePasseMasque(uint32_t AIndividu) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    return a.MasquerMDP;
}

void TRequetesVisuAuthentifiantMaitreDeStage::MotDePasse(uint32_t AIndividu, bool AMasquer, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    TexteMotDePasse(a, AMasquer, ATexte);
}

} // namespace vsm
