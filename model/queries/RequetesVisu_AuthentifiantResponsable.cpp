#include "model/queries/RequetesVisu_AuthentifiantResponsable.h"

#include "model/queries/Requetes_Authentifiant.h"

namespace vsm {

TRequetesVisuAuthentifiantResponsable::TRequetesVisuAuthentifiantResponsable(
    TBaseXi* ABase, TRequetesAuthentifiantResponsable* ARequetesAuthentifiant)
    : TRequetesVisuAuthentifiant(ABase), FRequetesAuthentifiant(ARequetesAuthentifiant) {}

void TRequetesVisuAuthentifiantResponsable::Login(uint32_t AIndividu, bool AAfficher, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    TexteLogin(a, AAfficher, ATexte);
}

void TRequetesVisuAuthentifiantResponsable::LoginENT(uint32_t AIndividu, bool AAfficher, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiantENT(AIndividu, a);
    TexteLogin(a, AAfficher, ATexte);
}

void TRequetesVisuAuthentifiantResponsable::LoginCAS(uint32_t AIndividu, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiantCAS(AIndividu, a);
    TexteLogin(a, true, ATexte);
}

bool TRequetesVisuAuthentifiantResponsable::MotDePasseMasque(uint32_t AIndividu) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    return a.MasquerMDP;
}

void TRequetesVisuAuthentifiantResponsable::MotDePasse(uint32_t AIndividu, bool AMasquer, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    TexteMotDePasse(a, AMasquer, ATexte);
}

} // namespace vsm
