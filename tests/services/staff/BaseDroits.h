#pragma once
// A school base registered as the loaded current base, with the two built-in
// teachers and an ordinary teacher, a class, and the connected-user manager
// and users base a test may add. The rights state is reset around each test.

#include "core/containers/Stockage.h"
#include "core/objects/DictionnaireExtensions.h"
#include "model/tables/I_GestionBaseUtilisateurs.h"
#include "services/staff/KorDroitFonctionnel.h"
#include "store/net/ListeNetBases.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

namespace vsm::essai {

// The list of open bases as the rights see it: one base, loaded or not.
class TListeBasesEssai : public TObjetInterfacable, public IListeNetBases {
    VSM_INTERFACES(TObjetInterfacable, IListeNetBases)
public:
    explicit TListeBasesEssai(TBaseXi* ABase) : FBase(ABase) {}
    TNetBase* GetBasePubliee() override { return nullptr; }
    void GetInstanciateur(IPtr<IInstanciateurBase>& AInstanciateur) override { AInstanciateur = nullptr; }
    TPublisherListeBases* GetPublisher() override { return nullptr; }
    TNetBase* CreerBase(int32_t, IInstanciateurBase*) override { return nullptr; }
    TNetBase* GetNetBase(int32_t) override { return nullptr; }
    TBaseXi* GetBaseXi(int32_t ANumero) override { return ANumero == 0 ? FBase : nullptr; }
    void SupprimerBase(int32_t) override {}
    int32_t NumeroDe(TNetBase*) override { return -1; }
    bool EstOccupe(int32_t ANumero) override { return ANumero == 0; }
    bool EstBaseChargee(int32_t ANumero) override { return ANumero == 0 && Chargee; }
    bool EstBaseModifiee(int32_t) override { return false; }
    void NomFichierBase(int32_t, QString& ANom) override { ANom.clear(); }
    void NomAffichageBase(int32_t, QString& ANom) override { ANom.clear(); }
    void DossierBase(int32_t, QString& ADossier) override { ADossier.clear(); }
    int32_t PremierNumeroLibre() override { return 1; }
    void Vider() override {}

    bool Chargee = true;

private:
    TBaseXi* FBase;
};

// The connected-user manager, holding a users-base login.
class TUtilisateurConnecteEssai : public TObjetInterfacable,
                                  public IGestionUtilisateurConnecte,
                                  public ILectureUtilisateurConnecte {
    VSM_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte, ILectureUtilisateurConnecte)
public:
    void DefinirUtilisateurConnecte(uint32_t, uint8_t, uint32_t, uint32_t, uint32_t) override {}
    void AucunUtilisateurConnecte() override {}
    TypeLoginChiffre LoginUtilisateurConnecte() override {
        TypeLoginChiffre l;
        l.SetEnClair(Login);
        return l;
    }
    QString Login;
};

// A users base with one server profile.
class TBaseUtilisateursEssai : public TObjetInterfacable, public IGestionBaseUtilisateursTables {
    VSM_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateursTables)
public:
    TBaseUtilisateursEssai() : FAffectations(&FGroupes, &FProfils, &FUtilisateurs) {
        for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(&FGroupes),
                                     static_cast<TXiClientServeur_*>(&FProfils),
                                     static_cast<TXiClientServeur_*>(&FUtilisateurs),
                                     static_cast<TXiClientServeur_*>(&FAffectations)})
            t->DeclarerReferences();
        TypeProfilServeur p;
        p.Nom = QStringLiteral("Serveur");
        FProfils.SetNumeroProfilCourant(FProfils.Creer(p));
    }
    TXiGroupeUtilisateurs* GetTableGroupesUtilisateurs() override { return &FGroupes; }
    TXiUtilisateur* GetTableUtilisateurs() override { return &FUtilisateurs; }
    TXiProfilServeur* GetTableProfilsServeur() override { return &FProfils; }
    TAffectationsUtilisateurs* GetAffectationsUtilisateurs() override { return &FAffectations; }

    // A user of the login in a new group of that name, level and rights.
    void Utilisateur(const QString& ALogin, const QString& AGroupe, TypeGenreAutorisation ANiveau,
                     const TypeEnsembleDroits& ADroits) {
        TypeGroupeUtilisateurs g;
        g.Nom = AGroupe;
        g.Autorisations = ANiveau;
        EnsembleDroitsVersTableau(ADroits, g.Droits);
        const uint32_t groupe = FGroupes.Creer(g);
        TypeUtilisateur u;
        u.Nom = ALogin;
        u.LoginUtilisateur.SetEnClair(ALogin);
        TypeAffectationUtilisateur a;
        a.NumeroUtilisateur = FUtilisateurs.Creer(u);
        a.NumeroProfilServeur = FProfils.NumeroProfilCourant();
        a.NumeroGroupe = groupe;
        FAffectations.Creer(a);
    }

private:
    TXiGroupeUtilisateurs FGroupes;
    TXiProfilServeur FProfils;
    TXiUtilisateur FUtilisateurs;
    TXiAffectationsUtilisateurs FAffectations;
};

class TBaseDroits : public TBaseAmbEssai, public ::testing::Test {
public:
    TBaseDroits() : FArticles([this](const char* ANom) { return FBase.TableDeNom(ANom); }) {
        auto& profs = FBase.Xi<TXiProfesseur>();
        FProfParDefaut = FArticles.Professeur(QString());
        profs.SetNumeroProfesseurParDefaut(FProfParDefaut);
        FProfNonDesigne = FArticles.Professeur(QStringLiteral("- Non encore désigné -"));
        profs.SetNumeroProfesseurNonDesigne(FProfNonDesigne);
        FProf = FArticles.Professeur(QStringLiteral("Dupont"));
        FClasse = FArticles.Classe(QStringLiteral("3A"));
        FListe = Creer<TListeBasesEssai>(&FBase);
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, FListe->Interface());
        FBaseAvant = DefinirBaseCourante(0);
        KorDroitFonctionnel::ReinitialiserEtat();
    }
    ~TBaseDroits() override {
        KorDroitFonctionnel::ReinitialiserEtat();
        DefinirBaseCourante(FBaseAvant);
        for (const TGUID& g : {IListeNetBases::IID, IGestionUtilisateurConnecte::IID, IGestionBaseUtilisateursTables::IID})
            if (TSingletonDictionnaireExtensions::GetExtension(g))
                TSingletonDictionnaireExtensions::SupprimerExtension(g);
    }

    // The connected user's login, through a registered manager.
    void Connecter(const QString& ALogin) {
        if (!FUtilisateur) {
            FUtilisateur = Creer<TUtilisateurConnecteEssai>();
            TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FUtilisateur->Interface());
        }
        FUtilisateur->Login = ALogin;
    }
    TBaseUtilisateursEssai& BaseUtilisateurs() {
        if (!FUtilisateurs) {
            FUtilisateurs = Creer<TBaseUtilisateursEssai>();
            TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateursTables::IID,
                                                               FUtilisateurs->Interface());
        }
        return *FUtilisateurs;
    }

    // The class's first main teacher.
    void ProfPrincipal(uint32_t AClasse, uint32_t AProf) {
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(AClasse, c);
        c.NumeroProfPrincipal = AProf;
        FBase.Xi<TXiClasse>().Modifier(AClasse, c);
    }
    // A new user profile given to the teacher, set up by AReglage.
    uint32_t DonnerProfil(uint32_t AProf, const std::function<void(TypeAutorisationProfesseur&)>& AReglage) {
        auto& profils = FBase.Xi<TXiAutorisationProfesseur>();
        TypeAutorisationProfesseur p;
        profils.InitialiserArticle(p);
        p.Libelle = QStringLiteral("Essai %1").arg(++FProfils);
        AReglage(p);
        const uint32_t profil = profils.Creer(p);
        TypeProfesseur prof;
        FBase.Xi<TXiProfesseur>().LireArticle(AProf, prof);
        prof.NumeroAutorisation = profil;
        FBase.Xi<TXiProfesseur>().Modifier(AProf, prof);
        return profil;
    }

    TArticlesMinimaux FArticles;
    TListeBasesEssai* FListe = nullptr;
    TUtilisateurConnecteEssai* FUtilisateur = nullptr;
    TBaseUtilisateursEssai* FUtilisateurs = nullptr;
    uint32_t FProfParDefaut = 0, FProfNonDesigne = 0, FProf = 0, FClasse = 0;
    uint32_t FBaseAvant = 0;
    int FProfils = 0;
};

} // namespace vsm::essai
