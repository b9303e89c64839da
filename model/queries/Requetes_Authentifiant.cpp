#include "model/queries/Requetes_Authentifiant.h"

#include "core/calendar/Codage.h"
#include "core/journal/ChainesRessources.h"
#include "model/settings/ParametresConfiguration.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_InspecteurPedagogique.h"
#include "model/tables/TableAmb_MaitreDeStage.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Responsable.h"
#include "platform/rtl/Encodages.h"
#include "platform/rtl/Exceptions.h"

#include <QtCore/QRandomGenerator>

#include <algorithm>

namespace vsm {

inline constexpr TChaineRessource RS_EchecObtentionLoginUnique{"RS_EchecObtentionLoginUnique",
                                                               u"Impossible de générer un identifiant unique."};

namespace {

// The last numbered form RendreLoginUnique tries.
constexpr int32_t cDernierSuffixeLogin = 999;
// Draws of CalculerLoginAleatoire before it keeps the last one.
constexpr int32_t cNombreTiragesLogin = 1000;
constexpr int32_t cLongueurMotDePasseDefaut = 12;
// The length of a password when neither the caller nor the settings ask for one.
constexpr int32_t cLongueurMinimaleMotDePasse = 8;

// Upper case, without the characters "-_,'"; AEpurer also trims what is
// below 33 at both ends. Inner blanks stay.
QString PreparerNom(const QString& ANom, bool AEpurer) {
    QString s = ANom.toUpper();
    s.removeIf([](QChar c) { return c == u'-' || c == u'_' || c == u',' || c == u'\''; });
    if (AEpurer) {
        qsizetype debut = 0, fin = s.size();
        while (debut < fin && s[debut].unicode() < 33)
            ++debut;
        while (fin > debut && s[fin - 1].unicode() < 33)
            --fin;
        s = s.mid(debut, fin - debut);
    }
    return s;
}

// Random digits 0 to 8 until ABase holds ALongueur characters.
void CompleterParChiffres(QString& ABase, int32_t ALongueur) {
    while (ABase.size() < ALongueur)
        ABase += QChar(u'0' + char16_t(QRandomGenerator::system()->bounded(9)));
}

// Through US-ASCII and back: accents dropped where ASCII has the letter, "?" otherwise.
QString EnAscii(const QString& ATexte) {
    TEncoding* ascii = TEncoding::ASCII();
    return ascii->GetString(ascii->GetBytes(ATexte));
}

// The one person of ANumeros; 0 when none or several.
uint32_t Unique(const TCardinalDynArray& ANumeros) { return ANumeros.Length() == 1 ? ANumeros[0] : 0; }

} // namespace

TRequetesAuthentifiant::TRequetesAuthentifiant(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                               TParametresConfiguration* AParametresConfiguration,
                                               TypeGenreConnexion AGenreConnexion,
                                               TypeEnsembleGenresAuthentifiant AGenresAuthentifiant)
    : TRequetesXi(ABase), FXiAuthentifiant(AXiAuthentifiant), FParametresConfiguration(AParametresConfiguration),
      FGenreConnexion(AGenreConnexion), FGenresAuthentifiant(AGenresAuthentifiant) {}

// --- Reading

void TRequetesAuthentifiant::LireAuthentifiantDeGenre(uint32_t AIndividu, TypeGenreAuthentifiant AGenre,
                                                      TypeAuthentifiant& AAuthentifiant) {
    const uint32_t numero = GetNumeroAuthentifiant(AIndividu, AGenre);
    if (numero != 0 && FXiAuthentifiant->LireArticleSiExiste(numero, AAuthentifiant))
        return;
    FXiAuthentifiant->InitialiserAuthentifiant(FGenreConnexion, AGenre, AAuthentifiant);
}

void TRequetesAuthentifiant::LireAuthentifiant(uint32_t AIndividu, TypeAuthentifiant& AAuthentifiant) {
    LireAuthentifiantDeGenre(AIndividu, GAut_Amberon, AAuthentifiant);
}

void TRequetesAuthentifiant::LireAuthentifiantENT(uint32_t AIndividu, TypeAuthentifiant& AAuthentifiant) {
    LireAuthentifiantDeGenre(AIndividu, GAut_ENT, AAuthentifiant);
}

void TRequetesAuthentifiant::LireAuthentifiantCAS(uint32_t AIndividu, TypeAuthentifiant& AAuthentifiant) {
    LireAuthentifiantDeGenre(AIndividu, GAut_CAS, AAuthentifiant);
}

void TRequetesAuthentifiant::LireAuthentifiantVesmarin(uint32_t AIndividu, TypeAuthentifiant& AAuthentifiant) {
    LireAuthentifiantDeGenre(AIndividu, GAut_Vesmarin, AAuthentifiant);
}

void TRequetesAuthentifiant::LireLoginDeGenre(uint32_t AIndividu, TypeGenreAuthentifiant AGenre,
                                              TypeLoginChiffre& ALogin) {
    TypeAuthentifiant a;
    LireAuthentifiantDeGenre(AIndividu, AGenre, a);
    ALogin = a.Login;
}

void TRequetesAuthentifiant::LireLogin(uint32_t AIndividu, TypeLoginChiffre& ALogin) {
    LireLoginDeGenre(AIndividu, GAut_Amberon, ALogin);
}

void TRequetesAuthentifiant::LireLoginENT(uint32_t AIndividu, TypeLoginChiffre& ALogin) {
    LireLoginDeGenre(AIndividu, GAut_ENT, ALogin);
}

void TRequetesAuthentifiant::LireLoginCAS(uint32_t AIndividu, TypeLoginChiffre& ALogin) {
    LireLoginDeGenre(AIndividu, GAut_CAS, ALogin);
}

void TRequetesAuthentifiant::LireMotDePasseDeGenre(uint32_t AIndividu, TypeGenreAuthentifiant AGenre,
                                                   TypeMotDePasseChiffre& AMotDePasse) {
    TypeAuthentifiant a;
    LireAuthentifiantDeGenre(AIndividu, AGenre, a);
    AMotDePasse = a.MotDePasse;
}

void TRequetesAuthentifiant::LireMotDePasse(uint32_t AIndividu, TypeMotDePasseChiffre& AMotDePasse) {
    LireMotDePasseDeGenre(AIndividu, GAut_Amberon, AMotDePasse);
}

void TRequetesAuthentifiant::LireMotDePasseVesmarin(uint32_t AIndividu, TypeMotDePasseChiffre& AMotDePasse) {
    LireMotDePasseDeGenre(AIndividu, GAut_Vesmarin, AMotDePasse);
}

bool TRequetesAuthentifiant::EstMotDePasseMasque(uint32_t AIndividu) {
    TypeAuthentifiant a;
    LireAuthentifiant(AIndividu, a);
    return a.MasquerMDP;
}

void TRequetesAuthentifiant::MotDePasseAffichable(const TypeAuthentifiant& AAuthentifiant,
                                                  TypeMotDePasseChiffre& AMotDePasse) {
    if (AAuthentifiant.MasquerMDP)
        AMotDePasse.SetEnClair(QStringLiteral("*****"));
    else
        AMotDePasse = AAuthentifiant.MotDePasse;
}

void TRequetesAuthentifiant::LireMotDePassePourAffichage(uint32_t AIndividu, TypeMotDePasseChiffre& AMotDePasse) {
    TypeAuthentifiant a;
    LireAuthentifiant(AIndividu, a);
    MotDePasseAffichable(a, AMotDePasse);
}

// --- Who holds a login

bool TRequetesAuthentifiant::LoginUtiliseParAutre(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                                                  uint32_t AIndividu, uint32_t& AAuthentifiant) {
    AAuthentifiant = FXiAuthentifiant->ChercherAuthentifiant(ALogin, AGenre, FGenreConnexion);
    if (AAuthentifiant == 0)
        return false;
    if (AIndividu != 0 && GetNumeroAuthentifiant(AIndividu, AGenre) == AAuthentifiant)
        return false;
    return true;
}

bool TRequetesAuthentifiant::IndividuUtilisantLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                                                    uint32_t AIndividu, uint32_t& AAutreIndividu) {
    uint32_t authentifiant = 0;
    if (!LoginUtiliseParAutre(ALogin, AGenre, AIndividu, authentifiant)) {
        AAutreIndividu = 0;
        return false;
    }
    AAutreIndividu = GetIndividuDAuthentifiant(authentifiant, AGenre);
    return true;
}

bool TRequetesAuthentifiant::LoginDisponible(TypeGenreAuthentifiant AGenre, const TypeLoginChiffre& ALogin,
                                             uint32_t AIndividu) {
    uint32_t authentifiant = 0;
    return !LoginUtiliseParAutre(ALogin, AGenre, AIndividu, authentifiant);
}

uint32_t TRequetesAuthentifiant::IndividuDuLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre) {
    const uint32_t authentifiant = FXiAuthentifiant->ChercherParLogin(ALogin, AGenre, FGenreConnexion);
    return authentifiant == 0 ? 0 : GetIndividuDAuthentifiant(authentifiant, AGenre);
}

uint32_t TRequetesAuthentifiant::IndividuDuLoginENT(const TypeLoginChiffre& ALogin) {
    return IndividuDuLogin(ALogin, GAut_ENT);
}

// --- Computing logins

int32_t TRequetesAuthentifiant::LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre) {
    return AGenre == GAut_ENT ? 16 : 5;
}

bool TRequetesAuthentifiant::LoginDejaPris(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                                           uint32_t AAuthentifiantExclu) {
    TypeAuthentifiant cle;
    cle.Login = ALogin;
    cle.GenreAuthentifiant = AGenre;
    const TCardinalDynArray numeros = FXiAuthentifiant->IndexLogin()->ChercherNumeros(cle, 2);
    if (numeros.empty())
        return false;
    if (numeros.Length() == 1)
        return numeros[0] != AAuthentifiantExclu;
    return true;
}

void TRequetesAuthentifiant::RendreLoginUnique(const QString& ABase, TypeGenreAuthentifiant AGenre,
                                               TypeLoginChiffre& ALogin, uint32_t AIndividu) {
    const uint32_t exclu = AIndividu != 0 ? GetNumeroAuthentifiant(AIndividu, AGenre) : 0;
    for (int32_t i = 0; i <= cDernierSuffixeLogin; ++i) {
        ALogin.SetEnClair(i == 0 ? ABase : ABase + QString::number(i));
        if (!LoginDejaPris(ALogin, AGenre, exclu))
            return;
    }
    throw Exception(ChargerChaineRessource(RS_EchecObtentionLoginUnique));
}

void TRequetesAuthentifiant::CalculerLoginNom(TypeGenreAuthentifiant AGenre, const QString& ANom,
                                              const QString& APrenom, uint32_t AIndividu, TypeLoginChiffre& ALogin) {
    ALogin.SetEnClair(QString());
    const int32_t longueur = LongueurMinimaleLogin(AGenre);
    const QString nom = PreparerNom(ANom, true);
    const QString prenom = PreparerNom(APrenom, true);
    QString base = nom;
    if (nom.size() < longueur) {
        base += prenom.left(longueur - nom.size());
        CompleterParChiffres(base, longueur);
    }
    RendreLoginUnique(EnAscii(base), AGenre, ALogin, AIndividu);
}

void TRequetesAuthentifiant::CalculerLogin3LettresNomEt2LettresPrenom(TypeGenreAuthentifiant AGenre,
                                                                      const QString& ANom, const QString& APrenom,
                                                                      uint32_t AIndividu, TypeLoginChiffre& ALogin) {
    ALogin.SetEnClair(QString());
    const int32_t longueur = LongueurMinimaleLogin(AGenre);
    QString base = PreparerNom(ANom, false).left(3) + PreparerNom(APrenom, false).left(2);
    CompleterParChiffres(base, longueur);
    RendreLoginUnique(EnAscii(base), AGenre, ALogin, AIndividu);
}

void TRequetesAuthentifiant::CalculerLoginAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin) {
    const int32_t longueur = LongueurMinimaleLogin(AGenre);
    for (int32_t i = 0; i < cNombreTiragesLogin; ++i) {
        ALogin.SetEnClair(TCustomCodage::GetRandomString(longueur, true, AGenre == GAut_ENT, false));
        if (!LoginDejaPris(ALogin, AGenre, 0))
            return;
    }
}

void TRequetesAuthentifiant::CalculerLogin(uint32_t AIndividu, TypeModeCalculLogin AMode, TypeLoginChiffre& ALogin,
                                           TypeGenreAuthentifiant AGenre) {
    QString nom, prenom;
    GetNomEtPrenom(AIndividu, nom, prenom);
    switch (AMode) {
    case MCL_Nom:
        CalculerLoginNom(AGenre, nom, prenom, AIndividu, ALogin);
        break;
    case MCL_3LettresNomEt2LettresPrenom:
        CalculerLogin3LettresNomEt2LettresPrenom(AGenre, nom, prenom, AIndividu, ALogin);
        break;
    case MCL_Aleatoire:
        CalculerLoginAleatoire(AGenre, ALogin);
        break;
    }
}

void TRequetesAuthentifiant::CalculerLoginParGenre(const QString& ANom, const QString& APrenom,
                                                   TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                                                   TypeLoginChiffre& ALogin) {
    switch (AGenre) {
    case GAut_Amberon:
        CalculerLoginNom(AGenre, ANom, APrenom, AIndividu, ALogin);
        break;
    case GAut_ENT:
        CalculerLoginAleatoire(GAut_ENT, ALogin);
        break;
    case GAut_CAS:
        ALogin.SetEnClair(QString());
        break;
    case GAut_Vesmarin:
        CalculerLoginNom(GAut_Vesmarin, ANom, QString(), AIndividu, ALogin);
        break;
    default:
        break;
    }
}

void TRequetesAuthentifiant::CompleterLogin(const QString& ANom, const QString& APrenom, TypeLoginChiffre& ALogin,
                                            TypeGenreAuthentifiant AGenre) {
    if (!ALogin.GetEnClair().isEmpty())
        return;
    TypeLoginChiffre login;
    login.SetEnClair(QString());
    CalculerLoginParGenre(ANom, APrenom, AGenre, 0, login);
    ALogin = login;
}

// --- Passwords

void TRequetesAuthentifiant::GenererMotDePasseAleatoire(int32_t ALongueur, TypeMotDePasseChiffre& AMotDePasse) {
    int32_t longueur = std::max(ALongueur, FParametresConfiguration->TailleMinMotDePasse());
    // A password is never empty, whatever the settings say.
    if (longueur <= 0)
        longueur = cLongueurMinimaleMotDePasse;
    AMotDePasse.SetEnClair(TCustomCodage::GetRandomString(longueur, true, true, false).toLower());
}

void TRequetesAuthentifiant::GenererMotDePasseDefaut(TypeMotDePasseChiffre& AMotDePasse) {
    GenererMotDePasseAleatoire(cLongueurMotDePasseDefaut, AMotDePasse);
}

void TRequetesAuthentifiant::GenererMotDePasseParGenre(TypeGenreAuthentifiant AGenre,
                                                       TypeMotDePasseChiffre& AMotDePasse) {
    switch (AGenre) {
    case GAut_Amberon:
        GenererMotDePasseAleatoire(0, AMotDePasse);
        break;
    case GAut_ENT:
    case GAut_CAS:
    case GAut_Vesmarin:
        AMotDePasse.SetEnClair(QString());
        break;
    default:
        break;
    }
}

void TRequetesAuthentifiant::CompleterMotDePasse(const TypeMotDePasseChiffre& AMotDePasse,
                                                 TypeMotDePasseChiffre& AResultat) {
    if (!AMotDePasse.GetEnClair().isEmpty())
        AResultat = AMotDePasse;
    else
        GenererMotDePasseDefaut(AResultat);
}

// --- The six kinds of person

TRequetesAuthentifiantEleve::TRequetesAuthentifiantEleve(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                                         TParametresConfiguration* AParametresConfiguration,
                                                         TXiEleve* AXiEleve)
    : TRequetesAuthentifiant(ABase, AXiAuthentifiant, AParametresConfiguration, GConnex_Eleves,
                             GenresAuthentifiant({GAut_Amberon, GAut_ENT, GAut_CAS, GAut_IManuel})),
      FXiEleve(AXiEleve) {}

uint32_t TRequetesAuthentifiantEleve::GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) {
    TypeEleve e;
    if (!FXiEleve->LireArticleSiExiste(AIndividu, e))
        return 0;
    switch (AGenre) {
    case GAut_Amberon: return e.NumeroAuthentifiant;
    case GAut_ENT: return e.NumeroAuthentifiantENT;
    case GAut_CAS: return e.NumeroAuthentifiantCAS;
    case GAut_IManuel: return e.NumeroAuthentifiantIManuel;
    default: return 0;
    }
}

uint32_t TRequetesAuthentifiantEleve::GetIndividuDAuthentifiant(uint32_t AAuthentifiant,
                                                                TypeGenreAuthentifiant AGenre) {
    switch (AGenre) {
    case GAut_Amberon: return Unique(FXiEleve->GetNumerosParAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FXiEleve->GetNumerosParAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FXiEleve->GetNumerosParAuthentifiantCAS(AAuthentifiant));
    case GAut_IManuel: return Unique(FXiEleve->GetNumerosParAuthentifiantIManuel(AAuthentifiant));
    default: return 0;
    }
}

void TRequetesAuthentifiantEleve::GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) {
    TypeEleve e;
    FXiEleve->LireArticle(AIndividu, e);
    ANom = e.Nom;
    APrenom = e.Prenom;
}

TRequetesAuthentifiantProfesseur::TRequetesAuthentifiantProfesseur(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                                                   TParametresConfiguration* AParametresConfiguration,
                                                                   TXiProfesseur* AXiProfesseur)
    : TRequetesAuthentifiant(ABase, AXiAuthentifiant, AParametresConfiguration, GConnex_PersonnelProfs,
                             GenresAuthentifiant({GAut_Amberon, GAut_ENT, GAut_CAS, GAut_Vesmarin, GAut_IManuel})),
      FXiProfesseur(AXiProfesseur) {}

uint32_t TRequetesAuthentifiantProfesseur::GetNumeroAuthentifiant(uint32_t AIndividu,
                                                                  TypeGenreAuthentifiant AGenre) {
    TypeProfesseur p;
    if (!FXiProfesseur->LireArticleSiExiste(AIndividu, p))
        return 0;
    switch (AGenre) {
    case GAut_Amberon: return p.NumeroAuthentifiant;
    case GAut_ENT: return p.NumeroAuthentifiantENT;
    case GAut_CAS: return p.NumeroAuthentifiantCAS;
    case GAut_Vesmarin: return p.NumeroAuthentifiantVesmarin;
    case GAut_IManuel: return p.NumeroAuthentifiantIManuel;
    default: return 0;
    }
}

uint32_t TRequetesAuthentifiantProfesseur::GetIndividuDAuthentifiant(uint32_t AAuthentifiant,
                                                                     TypeGenreAuthentifiant AGenre) {
    TCardinalDynArray numeros;
    switch (AGenre) {
    case GAut_Amberon: FXiProfesseur->GetNumerosParNumeroAuthentifiant(AAuthentifiant, numeros); break;
    case GAut_ENT: FXiProfesseur->GetNumerosParNumeroAuthentifiantENT(AAuthentifiant, numeros); break;
    case GAut_CAS: FXiProfesseur->GetNumerosParNumeroAuthentifiantCAS(AAuthentifiant, numeros); break;
    case GAut_Vesmarin: FXiProfesseur->GetNumerosParNumeroAuthentifiantVesmarin(AAuthentifiant, numeros); break;
    case GAut_IManuel: FXiProfesseur->GetNumerosParNumeroAuthentifiantIManuel(AAuthentifiant, numeros); break;
    default: return 0;
    }
    return Unique(numeros);
}

void TRequetesAuthentifiantProfesseur::GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) {
    TypeProfesseur p;
    FXiProfesseur->LireArticle(AIndividu, p);
    ANom = p.Nom;
    APrenom = p.Prenom;
}

TRequetesAuthentifiantPersonnel::TRequetesAuthentifiantPersonnel(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                                                 TParametresConfiguration* AParametresConfiguration,
                                                                 TXiPersonnel* AXiPersonnel)
    : TRequetesAuthentifiant(ABase, AXiAuthentifiant, AParametresConfiguration, GConnex_PersonnelProfs,
                             GenresAuthentifiant({GAut_Amberon, GAut_ENT, GAut_CAS})),
      FXiPersonnel(AXiPersonnel) {}

uint32_t TRequetesAuthentifiantPersonnel::GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) {
    TypePersonnel p;
    if (!FXiPersonnel->LireArticleSiExiste(AIndividu, p))
        return 0;
    switch (AGenre) {
    case GAut_Amberon: return p.NumeroAuthentifiant;
    case GAut_ENT: return p.NumeroAuthentifiantENT;
    case GAut_CAS: return p.NumeroAuthentifiantCAS;
    default: return 0;
    }
}

uint32_t TRequetesAuthentifiantPersonnel::GetIndividuDAuthentifiant(uint32_t AAuthentifiant,
                                                                    TypeGenreAuthentifiant AGenre) {
    TCardinalDynArray numeros;
    switch (AGenre) {
    case GAut_Amberon: FXiPersonnel->GetNumerosParNumeroAuthentifiant(AAuthentifiant, numeros); break;
    case GAut_ENT: FXiPersonnel->GetNumerosParNumeroAuthentifiantENT(AAuthentifiant, numeros); break;
    case GAut_CAS: FXiPersonnel->GetNumerosParNumeroAuthentifiantCAS(AAuthentifiant, numeros); break;
    default: return 0;
    }
    return Unique(numeros);
}

void TRequetesAuthentifiantPersonnel::GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) {
    TypePersonnel p;
    FXiPersonnel->LireArticle(AIndividu, p);
    ANom = p.Nom;
    APrenom = p.Prenom;
}

TRequetesAuthentifiantResponsable::TRequetesAuthentifiantResponsable(
    TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant, TParametresConfiguration* AParametresConfiguration,
    TXiResponsable* AXiResponsable)
    : TRequetesAuthentifiant(ABase, AXiAuthentifiant, AParametresConfiguration, GConnex_Resp,
                             GenresAuthentifiant({GAut_Amberon, GAut_ENT, GAut_CAS})),
      FXiResponsable(AXiResponsable) {}

uint32_t TRequetesAuthentifiantResponsable::GetNumeroAuthentifiant(uint32_t AIndividu,
                                                                   TypeGenreAuthentifiant AGenre) {
    TypeResponsable r;
    if (!FXiResponsable->LireArticleSiExiste(AIndividu, r))
        return 0;
    switch (AGenre) {
    case GAut_Amberon: return r.NumeroAuthentifiant;
    case GAut_ENT: return r.NumeroAuthentifiantENT;
    case GAut_CAS: return r.NumeroAuthentifiantCAS;
    default: return 0;
    }
}

uint32_t TRequetesAuthentifiantResponsable::GetIndividuDAuthentifiant(uint32_t AAuthentifiant,
                                                                      TypeGenreAuthentifiant AGenre) {
    switch (AGenre) {
    case GAut_Amberon: return Unique(FXiResponsable->GetNumerosParAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FXiResponsable->GetNumerosParAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FXiResponsable->GetNumerosParAuthentifiantCAS(AAuthentifiant));
    default: return 0;
    }
}

void TRequetesAuthentifiantResponsable::GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) {
    TypeResponsable r;
    FXiResponsable->LireArticle(AIndividu, r);
    ANom = r.Nom;
    APrenom = r.Prenoms;
}

TRequetesAuthentifiantMaitreDeStage::TRequetesAuthentifiantMaitreDeStage(
    TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant, TParametresConfiguration* AParametresConfiguration,
    TXiMaitreDeStage* AXiMaitreDeStage)
    : TRequetesAuthentifiant(ABase, AXiAuthentifiant, AParametresConfiguration, GConnex_MaitresStages,
                             GenresAuthentifiant({GAut_Amberon, GAut_ENT, GAut_CAS})),
      FXiMaitreDeStage(AXiMaitreDeStage) {}

uint32_t TRequetesAuthentifiantMaitreDeStage::GetNumeroAuthentifiant(uint32_t AIndividu,
                                                                     TypeGenreAuthentifiant AGenre) {
    TypeMaitreDeStage m;
    if (!FXiMaitreDeStage->LireArticleSiExiste(AIndividu, m))
        return 0;
    switch (AGenre) {
    case GAut_Amberon: return m.NumeroAuthentifiant;
    case GAut_ENT: return m.NumeroAuthentifiantENT;
    case GAut_CAS: return m.NumeroAuthentifiantCAS;
    default: return 0;
    }
}

uint32_t TRequetesAuthentifiantMaitreDeStage::GetIndividuDAuthentifiant(uint32_t AAuthentifiant,
                                                                        TypeGenreAuthentifiant AGenre) {
    switch (AGenre) {
    case GAut_Amberon: return Unique(FXiMaitreDeStage->GetNumerosDAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FXiMaitreDeStage->GetNumerosDAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FXiMaitreDeStage->GetNumerosDAuthentifiantCAS(AAuthentifiant));
    default: return 0;
    }
}

void TRequetesAuthentifiantMaitreDeStage::GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) {
    TypeMaitreDeStage m;
    FXiMaitreDeStage->LireArticle(AIndividu, m);
    ANom = m.Nom;
    APrenom = m.Prenoms;
}

TRequetesAuthentifiantInspecteur::TRequetesAuthentifiantInspecteur(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                                                   TParametresConfiguration* AParametresConfiguration,
                                                                   TXiInspecteurPedagogique* AXiInspecteur)
    : TRequetesAuthentifiant(ABase, AXiAuthentifiant, AParametresConfiguration, GConnex_Academie,
                             GenresAuthentifiant({GAut_Amberon, GAut_ENT, GAut_CAS})),
      FXiInspecteur(AXiInspecteur) {}

uint32_t TRequetesAuthentifiantInspecteur::GetNumeroAuthentifiant(uint32_t AIndividu,
                                                                  TypeGenreAuthentifiant AGenre) {
    TypeInspecteurPedagogique i;
    if (!FXiInspecteur->LireArticleSiExiste(AIndividu, i))
        return 0;
    switch (AGenre) {
    case GAut_Amberon: return i.NumeroAuthentifiant;
    case GAut_ENT: return i.NumeroAuthentifiantENT;
    case GAut_CAS: return i.NumeroAuthentifiantCAS;
    default: return 0;
    }
}

uint32_t TRequetesAuthentifiantInspecteur::GetIndividuDAuthentifiant(uint32_t AAuthentifiant,
                                                                     TypeGenreAuthentifiant AGenre) {
    TCardinalDynArray numeros;
    switch (AGenre) {
    case GAut_Amberon: FXiInspecteur->GetNumerosParNumeroAuthentifiant(AAuthentifiant, numeros); break;
    case GAut_ENT: FXiInspecteur->GetNumerosParNumeroAuthentifiantENT(AAuthentifiant, numeros); break;
    case GAut_CAS: FXiInspecteur->GetNumerosParNumeroAuthentifiantCAS(AAuthentifiant, numeros); break;
    default: return 0;
    }
    return Unique(numeros);
}

void TRequetesAuthentifiantInspecteur::GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) {
    TypeInspecteurPedagogique i;
    FXiInspecteur->LireArticle(AIndividu, i);
    ANom = i.Nom;
    APrenom = i.Prenom;
}

} // namespace vsm
