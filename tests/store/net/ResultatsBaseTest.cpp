#include "store/net/ResultatsBase.h"
#include "../xi/FixturesClientServeur.h"
#include "core/invocation/InvocateurMultiple.h"
#include "core/meta/BinaryFormatter.h"
#include "store/net/ArticlesSupprimes.h"
#include "store/net/FichiersExternes.h"
#include "store/net/SessionDeTravail.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::test;

namespace {

class TNomStocke : public TObjetInterfacable, public IPersistanceXi {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceXi)
public:
    explicit TNomStocke(QString ANom) : FNom(std::move(ANom)) {}
    uint32_t CreerArticle(void*) override { return 0; }
    void ModifierArticle(uint32_t, const void*) override {}
    void SupprimerArticle(uint32_t) override {}
    QString NomTable() override { return FNom; }

private:
    QString FNom;
};

template <class T, class... A>
IPtr<T> Nouveau(A&&... AArgs) {
    return IPtr<T>(Creer<T>(std::forward<A>(AArgs)...));
}

TEST(ResultatsBase, Messages) {
    TOptionsTemporaires options;
    IPtr<IPersistanceXi> netXi(Creer<TNomStocke>(QStringLiteral("Eleves")));
    auto creation = Nouveau<TResultatBaseCreationImpossible>();
    EXPECT_EQ(creation->Message(), QStringLiteral("Cet article existe déjà"));
    EXPECT_TRUE(creation->EstErreur());
    EXPECT_FALSE(creation->EstAnnulation()) << "without index information: an ordinary error";

    auto modification = Nouveau<TResultatBaseModificationImpossible>(QStringLiteral("IndexNom"));
    modification->SetTables(netXi, nullptr);
    EXPECT_TRUE(modification->EstAnnulation());
    EXPECT_EQ(modification->Message(), QStringLiteral("Modification impossible"));
    options->debug = true;
    EXPECT_EQ(modification->Message(), QStringLiteral("Modification impossible: IndexNom (Eleves)"));
    modification->SetTables(nullptr, nullptr);
    EXPECT_EQ(modification->Message(), QStringLiteral("Modification impossible: IndexNom ("
                                                      "???"
                                                      ")"));
    EXPECT_THROW(modification->Lever(), EResultatAnnulation);

    EXPECT_EQ(Nouveau<TResultatBaseArticleInexistant>()->Message(), QStringLiteral("Article Inexistant"));
    EXPECT_TRUE(Supports<IBaseArticleInexistant>(Nouveau<TResultatBaseArticleInexistant>()->InterfaceResultat()));
    EXPECT_EQ(Nouveau<TResultatBaseSuppressionImpossible>()->Message(), QStringLiteral("Suppression impossible"));
    EXPECT_EQ(Nouveau<TResultatBaseArticleParDefaut>()->Message(),
              QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
}

TEST(ResultatsBase, InfosIndexSurLeFil) {
    DeclarerClassesResultatsBase();
    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        auto r = Nouveau<TResultatBaseCreationImpossible>(QStringLiteral("IndexCode"));
        f->EcrireInterface(r->InterfaceResultat(), &TFSComplet);
    }
    flux.SetPosition(0);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    IPtr<IInterface> lu = f->LireInterface(&TFSComplet);
    auto* r = dynamic_cast<TResultatBaseCreationImpossible*>(ObjetDe(lu.get()));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->InfosIndex(), QStringLiteral("IndexCode"));
}

class TEcouteSession {
public:
    void Changement(ISessionDeTravail* ASession) { FEtats.push_back(ASession->EstActive()); }
    std::vector<bool> FEtats;
};

class TSessionEdition : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool PeutDebuter() override { return true; }
};

TEST(SessionDeTravail, DebutEtFinNotifiesUneFois) {
    TGestionnaireInvocateursMultiples gestionnaire;
    TEcouteSession ecoute;
    gestionnaire.Invocateur<TSessionDeTravailChangeEvent>()->Ajouter(
        TSessionDeTravailChangeEvent(&ecoute, &TEcouteSession::Changement));
    auto base = Nouveau<TNetSessionDeTravail>(&gestionnaire, nullptr);
    base->Debuter();
    EXPECT_FALSE(base->EstActive()) << "nothing starts in the base class";

    auto session = Nouveau<TSessionEdition>(&gestionnaire, nullptr);
    session->Terminer();
    EXPECT_TRUE(ecoute.FEtats.empty());
    session->Debuter();
    session->Debuter();
    EXPECT_TRUE(session->EstActive());
    session->Terminer();
    session->Terminer();
    EXPECT_EQ(ecoute.FEtats, (std::vector<bool>{true, false}));

    TInfosFichierEnregistrerSous infos;
    infos.InitChoixUtilisateur(QStringLiteral("/dossier"));
    EXPECT_TRUE(infos.FChoixUtilisateur);
    infos.InitChoixImpose(QStringLiteral("base.npr"));
    EXPECT_FALSE(infos.FChoixUtilisateur);
    EXPECT_TRUE(infos.FInitialDir.isEmpty());
    EXPECT_EQ(infos.FNomFichierControle, QStringLiteral("base.npr"));
}

TEST(FichiersExternes, MessagesDesResultats) {
    struct {
        uint8_t Code;
        const char* Detail;
        const char* Message;
    } const cas[] = {
        {0, "", "Succès"},
        {1, "", "Erreur indéterminée"},
        {3, "lettre.rtf", "Le fichier externe est utilisé par un autre processus (lettre.rtf)"},
        {4, "", "Le fichier physique est desynchronisé des informations de la base"},
        {9, "x", "Erreur lors de la suppression du fichier physique (x)"},
        {200, "", "Erreur indéterminée"},
    };
    for (const auto& c : cas) {
        auto r = Nouveau<TResultatFichierExterne>(c.Code, QString::fromUtf8(c.Detail));
        EXPECT_EQ(r->Message(), QString::fromUtf8(c.Message));
        EXPECT_EQ(r->EstErreur(), c.Code != 0);
    }
    try {
        LeverResultatFichierExterne(2, QStringLiteral("photo.jpg"));
        FAIL();
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le fichier externe n'existe pas dans la base (photo.jpg)"));
        EXPECT_EQ(Supports<IResultatFichierExterne>(e.Resultat())->Code(), 2);
    }
    TInfosGenreFichierExterne genre(1, QStringLiteral("/base/Fichiers"), QStringLiteral("Photos"),
                                    OptionGenreFichierExterne(OGFEX_APublier));
    EXPECT_EQ(genre.GetRepertoireRacine(), QStringLiteral("/base/Fichiers/Photos"));
    EXPECT_TRUE(genre.AOption(OGFEX_APublier));
    EXPECT_FALSE(genre.AOption(OGFEX_ASynchroniser));
}

TEST(ArticlesSupprimes, CopiesParTable) {
    TBaseTest base;
    base.Civilites->SetPersistance(IPtr<IPersistanceXi>(Creer<TNomStocke>(QStringLiteral("Civilites"))));
    for (int32_t code : {1, 2, 3}) {
        const TCivilite c{uint32_t(code), code}; // idents 1, 2, 3
        base.Civilites->AjouterArticle(&c);
    }
    TArticlesSupprimes supprimes;
    EXPECT_EQ(supprimes.GetArticles(base.Civilites), nullptr);
    supprimes.AjouterArticleSupprime(base.Civilites, 1);
    supprimes.AjouterArticleSupprime(base.Civilites, 3);
    supprimes.AjouterArticleSupprime(base.Civilites, 9); // no such article: nothing copied
    EXPECT_EQ(supprimes.NombreTables(), 1);
    TXiClientServeur_* copie = supprimes.GetArticles(QStringLiteral("Civilites"));
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->NombreArticles(), 2u);
    EXPECT_NE(copie->NumeroDIdent(3), 0u);

    supprimes.EnleverArticleSupprime(QStringLiteral("Civilites"), 3);
    EXPECT_EQ(copie->NombreArticles(), 1u);
    EXPECT_THROW(supprimes.EnleverArticleSupprime(QStringLiteral("Civilites"), 3), EExceptionArticleInexistant);
    EXPECT_NO_THROW(supprimes.EnleverArticleSupprime(QStringLiteral("Autre"), 3));
    supprimes.Vider();
    EXPECT_EQ(supprimes.NombreTables(), 0);
    base.Civilites->SetPersistance(nullptr);
}

TEST(CompteurIdentBaseDOrigine, AllerRetour) {
    auto compteurs = Nouveau<TCompteurIdentBaseDOrigine>();
    compteurs->SetCompteurIdent(QStringLiteral("Eleves"), 120);
    compteurs->SetCompteurIdent(QStringLiteral("Classes"), 7);
    compteurs->SetCompteurIdent(QStringLiteral("Eleves"), 121);
    EXPECT_EQ(compteurs->GetCompteurIdent(QStringLiteral("Eleves")), 121u);
    EXPECT_EQ(compteurs->GetCompteurIdent(QStringLiteral("Jamais")), 0u);

    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        compteurs->Serialiser(f.get(), &TFSComplet);
    }
    const QByteArray octets = flux.Octets();
    flux.SetPosition(0);
    auto lus = Nouveau<TCompteurIdentBaseDOrigine>();
    lus->SetCompteurIdent(QStringLiteral("Ancien"), 1);
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        lus->Deserialiser(f.get(), &TFSComplet);
    }
    EXPECT_EQ(lus->Compteurs(), compteurs->Compteurs());

    // A count that the bytes cannot hold is refused before anything is read.
    QByteArray abime = octets;
    abime[3] = char(0x7F);
    TFluxMemoire fluxAbime(abime);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &fluxAbime, false));
    EXPECT_THROW(lus->Deserialiser(f.get(), &TFSComplet), EReadError);

    EXPECT_EQ(compteurs->Vider().size(), 2u);
    EXPECT_TRUE(compteurs->Compteurs().empty());
}

} // namespace
