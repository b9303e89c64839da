#include "model/queries/RequetesVisu_Authentifiant.h"

#include "model/queries/Requetes_Authentifiant.h"

namespace vsm {

namespace {

const QString& TexteMasque() {
    static const QString texte = QStringLiteral("*****");
    return texte;
}

// A value never set holds no scrambled bytes at all: it reads as the empty text.
QString EnClair(const TypeValeurChiffree& AValeur) {
    return AValeur.FValeurChiffree.isEmpty() ? QString() : AValeur.GetEnClair();
}

} // namespace

void TRequetesVisuAuthentifiant::LoginEnClair(const TypeAuthentifiant& AAuthentifiant, QString& ATexte) const {
    ATexte.clear();
    ATexte = EnClair(AAuthentifiant.Login);
}

void TRequetesVisuAuthentifiant::TexteLogin(const TypeAuthentifiant& AAuthentifiant, bool AAfficher,
                                            QString& ATexte) const {
    ATexte.clear();
    if (AAfficher)
        LoginEnClair(AAuthentifiant, ATexte);
    else
        ATexte = TexteMasque();
}

void TRequetesVisuAuthentifiant::TexteMotDePasse(const TypeAuthentifiant& AAuthentifiant, bool AMasquer,
                                                 QString& ATexte) const {
    ATexte.clear();
    if (AMasquer && AAuthentifiant.MasquerMDP)
        ATexte = TexteMasque();
    else
        ATexte = EnClair(AAuthentifiant.MotDePasse);
}

void TRequetesVisuAuthentifiantIndividu::Login(uint32_t AIndividu, bool AAfficher, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    TexteLogin(a, AAfficher, ATexte);
}

void TRequetesVisuAuthentifiantIndividu::LoginENT(uint32_t AIndividu, bool AAfficher, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiantENT(AIndividu, a);
    TexteLogin(a, AAfficher, ATexte);
}

void TRequetesVisuAuthentifiantIndividu::LoginCAS(uint32_t AIndividu, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiantCAS(AIndividu, a);
    TexteLogin(a, true, ATexte);
}

bool TRequetesVisuAuthentifiantIndividu::MotDePasseMasque(uint32_t AIndividu) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    return a.MasquerMDP;
}

void TRequetesVisuAuthentifiantIndividu::MotDePasse(uint32_t AIndividu, bool AMasquer, QString& ATexte) const {
    TypeAuthentifiant a;
    FRequetesAuthentifiant->LireAuthentifiant(AIndividu, a);
    TexteMotDePasse(a, AMasquer, ATexte);
}

} // namespace vsm
