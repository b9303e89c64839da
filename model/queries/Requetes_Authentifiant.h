#pragma once
// The credentials of one kind of person: reading a person's credential of a
// kind (or a fresh one when he has none), finding who holds a login, telling
// whether a login is free, and computing fresh unique logins and random
// passwords. Logins and passwords only ever travel scrambled; nothing here
// writes to a table: callers store what they compute.
//
// One subclass per person table binds the credential fields of that table.

#include "model/tables/decl/Authentifiants.h"
#include "store/xi/BaseXi.h"

#include <initializer_list>

namespace vsm {

class TParametresConfiguration;
class TXiAuthentifiant;
class TXiEleve;
class TXiInspecteurPedagogique;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;

enum TypeModeCalculLogin : uint8_t { MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire };

// A set of credential kinds: bit k for the kind of value k.
using TypeEnsembleGenresAuthentifiant = uint8_t;
constexpr TypeEnsembleGenresAuthentifiant GenresAuthentifiant(std::initializer_list<TypeGenreAuthentifiant> AGenres) {
    TypeEnsembleGenresAuthentifiant e = 0;
    for (TypeGenreAuthentifiant g : AGenres)
        e |= TypeEnsembleGenresAuthentifiant(1u << uint8_t(g));
    return e;
}

class TRequetesAuthentifiant : public TRequetesXi {
public:
    TRequetesAuthentifiant(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                           TParametresConfiguration* AParametresConfiguration, TypeGenreConnexion AGenreConnexion,
                           TypeEnsembleGenresAuthentifiant AGenresAuthentifiant);

    TypeGenreConnexion GenreConnexion() const { return FGenreConnexion; }
    // The kinds this kind of person can hold.
    TypeEnsembleGenresAuthentifiant GenresAuthentifiantPossibles() const { return FGenresAuthentifiant; }
    bool GenreAuthentifiantPossible(TypeGenreAuthentifiant AGenre) const {
        return (FGenresAuthentifiant & (1u << uint8_t(AGenre))) != 0;
    }

    // The number of the person's credential of that kind; 0 when the person
    // does not exist or the kind is not one of this table's fields.
    virtual uint32_t GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) = 0;
    // The one person whose credential field of that kind holds AAuthentifiant;
    // 0 when none, several, or a kind this table has no field for.
    virtual uint32_t GetIndividuDAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) = 0;
    // Raises EExceptionArticleInexistant when the person does not exist.
    virtual void GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) = 0;

    // The person's credential of that kind; when he has none, the table's
    // fresh record of that kind for this kind of connection (not stored).
    void LireAuthentifiantDeGenre(uint32_t AIndividu, TypeGenreAuthentifiant AGenre, TypeAuthentifiant& AAuthentifiant);
    void LireAuthentifiant(uint32_t AIndividu, TypeAuthentifiant& AAuthentifiant);
    void LireAuthentifiantENT(uint32_t AIndividu, TypeAuthentifiant& AAuthentifiant);
    void LireAuthentifiantCAS(uint32_t AIndividu, TypeAuthentifiant& AAuthentifiant);
    void LireAuthentifiantVesmarin(uint32_t AIndividu, TypeAuthentifiant& AAuthentifiant);

    void LireLoginDeGenre(uint32_t AIndividu, TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin);
    void LireLogin(uint32_t AIndividu, TypeLoginChiffre& ALogin);
    void LireLoginENT(uint32_t AIndividu, TypeLoginChiffre& ALogin);
    void LireLoginCAS(uint32_t AIndividu, TypeLoginChiffre& ALogin);

    void LireMotDePasseDeGenre(uint32_t AIndividu, TypeGenreAuthentifiant AGenre, TypeMotDePasseChiffre& AMotDePasse);
    void LireMotDePasse(uint32_t AIndividu, TypeMotDePasseChiffre& AMotDePasse);
    void LireMotDePasseVesmarin(uint32_t AIndividu, TypeMotDePasseChiffre& AMotDePasse);

    // Of the person's own credential (GAut_Amberon).
    bool EstMotDePasseMasque(uint32_t AIndividu);
    // "*****" when the credential hides its password, else its password.
    void MotDePasseAffichable(const TypeAuthentifiant& AAuthentifiant, TypeMotDePasseChiffre& AMotDePasse);
    void LireMotDePassePourAffichage(uint32_t AIndividu, TypeMotDePasseChiffre& AMotDePasse);

    // Someone of this kind of connection other than AIndividu (0: anyone)
    // holds ALogin for that kind; AAuthentifiant gets the credential found (0 when none).
    bool LoginUtiliseParAutre(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                              uint32_t& AAuthentifiant);
    // When LoginUtiliseParAutre holds: true and its holder; else false and 0.
    bool IndividuUtilisantLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre, uint32_t AIndividu,
                                uint32_t& AAutreIndividu);
    bool LoginDisponible(TypeGenreAuthentifiant AGenre, const TypeLoginChiffre& ALogin, uint32_t AIndividu);
    // The person of this kind of connection who holds ALogin; 0 when none.
    uint32_t IndividuDuLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre);
    uint32_t IndividuDuLoginENT(const TypeLoginChiffre& ALogin);

    // 16 for workspace logins, 5 for every other kind.
    static int32_t LongueurMinimaleLogin(TypeGenreAuthentifiant AGenre);
    // Some credential of that kind, of any kind of person, other than
    // AAuthentifiantExclu holds ALogin: logins of a kind are unique across
    // every kind of person.
    bool LoginDejaPris(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre, uint32_t AAuthentifiantExclu);
    // The first of ABase, ABase1 ... ABase999 that nobody but AIndividu holds;
    // raises "Impossible de générer un identifiant unique." when all are taken.
    void RendreLoginUnique(const QString& ABase, TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin,
                           uint32_t AIndividu);
    // From the whole surname, completed from the first name then digits up to
    // the minimum length.
    void CalculerLoginNom(TypeGenreAuthentifiant AGenre, const QString& ANom, const QString& APrenom,
                          uint32_t AIndividu, TypeLoginChiffre& ALogin);
    // Three letters of the surname and two of the first name, then digits up
    // to the minimum length.
    void CalculerLogin3LettresNomEt2LettresPrenom(TypeGenreAuthentifiant AGenre, const QString& ANom,
                                                  const QString& APrenom, uint32_t AIndividu,
                                                  TypeLoginChiffre& ALogin);
    // Upper-case letters (and digits for workspace logins) of the minimum
    // length, drawn again while taken, at most 1,000 draws.
    void CalculerLoginAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginChiffre& ALogin);
    // From the person's names; another mode leaves ALogin as it is.
    void CalculerLogin(uint32_t AIndividu, TypeModeCalculLogin AMode, TypeLoginChiffre& ALogin,
                       TypeGenreAuthentifiant AGenre);
    // The login each kind of credential starts with.
    void CalculerLoginParGenre(const QString& ANom, const QString& APrenom, TypeGenreAuthentifiant AGenre,
                               uint32_t AIndividu, TypeLoginChiffre& ALogin);
    // CalculerLoginParGenre when ALogin is empty.
    void CompleterLogin(const QString& ANom, const QString& APrenom, TypeLoginChiffre& ALogin,
                        TypeGenreAuthentifiant AGenre);

    // Lower-case letters and digits, at least the configured minimum length;
    // 8 when neither ALongueur nor the setting is positive.
    void GenererMotDePasseAleatoire(int32_t ALongueur, TypeMotDePasseChiffre& AMotDePasse);
    void GenererMotDePasseDefaut(TypeMotDePasseChiffre& AMotDePasse);
    void GenererMotDePasseParGenre(TypeGenreAuthentifiant AGenre, TypeMotDePasseChiffre& AMotDePasse);
    // AMotDePasse when it is not empty, else a default one.
    void CompleterMotDePasse(const TypeMotDePasseChiffre& AMotDePasse, TypeMotDePasseChiffre& AResultat);

protected:
    TXiAuthentifiant* FXiAuthentifiant;
    TParametresConfiguration* FParametresConfiguration;
    TypeGenreConnexion FGenreConnexion;
    TypeEnsembleGenresAuthentifiant FGenresAuthentifiant;
};

class TRequetesAuthentifiantEleve : public TRequetesAuthentifiant {
public:
    TRequetesAuthentifiantEleve(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                TParametresConfiguration* AParametresConfiguration, TXiEleve* AXiEleve);
    uint32_t GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) override;
    uint32_t GetIndividuDAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
    void GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) override;

private:
    TXiEleve* FXiEleve;
};

class TRequetesAuthentifiantProfesseur : public TRequetesAuthentifiant {
public:
    TRequetesAuthentifiantProfesseur(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                     TParametresConfiguration* AParametresConfiguration, TXiProfesseur* AXiProfesseur);
    uint32_t GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) override;
    uint32_t GetIndividuDAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
    void GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) override;

private:
    TXiProfesseur* FXiProfesseur;
};

class TRequetesAuthentifiantPersonnel : public TRequetesAuthentifiant {
public:
    TRequetesAuthentifiantPersonnel(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                    TParametresConfiguration* AParametresConfiguration, TXiPersonnel* AXiPersonnel);
    uint32_t GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) override;
    uint32_t GetIndividuDAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
    void GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) override;

private:
    TXiPersonnel* FXiPersonnel;
};

class TRequetesAuthentifiantResponsable : public TRequetesAuthentifiant {
public:
    TRequetesAuthentifiantResponsable(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                      TParametresConfiguration* AParametresConfiguration,
                                      TXiResponsable* AXiResponsable);
    uint32_t GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) override;
    uint32_t GetIndividuDAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
    void GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) override;

private:
    TXiResponsable* FXiResponsable;
};

class TRequetesAuthentifiantMaitreDeStage : public TRequetesAuthentifiant {
public:
    TRequetesAuthentifiantMaitreDeStage(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                        TParametresConfiguration* AParametresConfiguration,
                                        TXiMaitreDeStage* AXiMaitreDeStage);
    uint32_t GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) override;
    uint32_t GetIndividuDAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
    void GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) override;

private:
    TXiMaitreDeStage* FXiMaitreDeStage;
};

class TRequetesAuthentifiantInspecteur : public TRequetesAuthentifiant {
public:
    TRequetesAuthentifiantInspecteur(TBaseXi* ABase, TXiAuthentifiant* AXiAuthentifiant,
                                     TParametresConfiguration* AParametresConfiguration,
                                     TXiInspecteurPedagogique* AXiInspecteur);
    uint32_t GetNumeroAuthentifiant(uint32_t AIndividu, TypeGenreAuthentifiant AGenre) override;
    uint32_t GetIndividuDAuthentifiant(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
    void GetNomEtPrenom(uint32_t AIndividu, QString& ANom, QString& APrenom) override;

private:
    TXiInspecteurPedagogique* FXiInspecteur;
};

} // namespace vsm
