// Table verifiers: the reference pass with its correctors, the specific pass
// with its test-and-correct loops, unit correction and the report of numbers.

#include "store/verification/VerificateurTable.h"

#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/FormatSerialisation.h"
#include "core/options/OptionsLibrairies.h"
#include "platform/win/Messages.h"
#include "store/net/ContexteSerialisation.h"

#include "tests/store/BaseMatieresNotes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vsm;
using namespace vsm::essai;

namespace {

const QString Devise = QString(QChar(0x00A4));

// Grades whose subject must exist.
class TXiNoteReferencee : public TXiClientServeur<TNote> {
public:
    TXiMatiere* Matieres = nullptr;
    void DeclarerReferences() override { DeclarerReference(QStringLiteral("Matiere"), Matieres, false); }
};

class TBaseReferences : public TBaseXi {
public:
    TBaseReferences() : TBaseXi(0) { Construire(); }
    void CreerTables() override {
        Matieres = new TXiMatiere;
        Notes = new TXiNoteReferencee;
        Notes->Matieres = Matieres;
        AjouterTable(Matieres);
        AjouterTable(Notes);
    }
    TXiMatiere* Matieres = nullptr;
    TXiNoteReferencee* Notes = nullptr;
};

// Subjects 1..3 and grades 1..4 on subjects 1, 2, 3, 1; ASupprimees subjects
// are then removed under the table's guard, leaving broken grades behind.
struct TFixtureReferences : ::testing::Test {
    void Remplir(std::initializer_list<uint32_t> ASupprimees = {}) {
        for (int i = 1; i <= 3; ++i) {
            TMatiere m;
            m.Code = i;
            Base.Matieres->Creer(m);
        }
        for (uint32_t matiere : {1u, 2u, 3u, 1u}) {
            TNote n;
            n.Matiere = matiere;
            Base.Notes->Creer(n);
        }
        for (uint32_t numero : ASupprimees)
            Base.Matieres->SupprimerArticle(numero);
    }
    void TearDown() override { OptionsLibrairies().debug = false; }

    TBaseReferences Base;
};

std::unique_ptr<TVerificateurTable> Verificateur(TBaseReferences& ABase) {
    return TVerificateurTable::Creer<TVerificateurTable>(&ABase, ABase.Notes, true);
}

QString Texte(const IPtr<IErreur>& AErreur) { return AErreur ? AErreur->Message() : QString(); }

// Corrects every broken subject by raising.
class TCorrecteurEnEchec : public TCorrecteurArticle {
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void CorrigerArticle(uint32_t, IPtr<IErreur>&) override { throw Exception(QStringLiteral("refus")); }
};

} // namespace

TEST_F(TFixtureReferences, SoundTableGivesNoReport) {
    Remplir();
    auto v = Verificateur(Base);
    v->DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(Creer<TCorrecteurSuppression>(QStringLiteral("Matiere"))));
    TArticlesEnErreur enErreur;
    EXPECT_FALSE(v->VerifierReferencements(CreerOptionsVerification(OptionsCorrectionManuelle).get(), &enErreur));
    EXPECT_TRUE(enErreur.isEmpty());
    EXPECT_FALSE(v->VerifierReferencements(nullptr, nullptr));
}

TEST_F(TFixtureReferences, BrokenReferencesAreReportedAndListed) {
    Remplir({1});
    auto v = Verificateur(Base);
    TArticlesEnErreur enErreur;
    const QString tiret(27, u'-');
    const QString attendu = tiret + "\r\nTABLE TXiNoteReferencee\r\n" + tiret +
                            "\r\nArticle numéro 1 : \r\nArticle numéro 4 : \r\n";
    EXPECT_EQ(Texte(v->VerifierReferencements(CreerOptionsVerification(OptionsVerificationManuelle).get(), &enErreur)),
              attendu);
    ASSERT_TRUE(enErreur.contains(QStringLiteral("TXiNoteReferencee")));
    EXPECT_EQ(std::vector<uint32_t>(enErreur.value(QStringLiteral("TXiNoteReferencee")).begin(),
                                    enErreur.value(QStringLiteral("TXiNoteReferencee")).end()),
              (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(Base.Notes->NombreArticles(), 4u) << "nothing is corrected without the option";

    // The developer option names the references.
    OptionsLibrairies().debug = true;
    const QString texte = Texte(v->VerifierReferencements(CreerOptionsVerification(OptionsVerificationManuelle).get(),
                                                          nullptr));
    EXPECT_TRUE(texte.contains(QStringLiteral("Article numéro 1 :  : "))) << qPrintable(texte);
}

TEST_F(TFixtureReferences, StopOnErrorEndsAtTheFirstBrokenArticle) {
    Remplir({1});
    auto v = Verificateur(Base);
    IPtr<IOptionsVerification> options =
        CreerOptionsVerification(OptionsVerificationManuelle | OptionVerification(OV_ArretSurErreur));
    const QString texte = Texte(v->VerifierReferencements(options.get(), nullptr));
    EXPECT_TRUE(texte.contains(QStringLiteral("Article numéro 1 : ")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Article numéro 4")));
    EXPECT_TRUE(options->GetArretDemande());
}

TEST_F(TFixtureReferences, CorrectorsMendBrokenArticles) {
    struct TCas {
        const char* Nom;
        std::function<IPtr<ICorrecteurArticle>()> Correcteur;
        const char* Ligne;
        uint32_t NotesRestantes;
        uint32_t MatiereDeLaNote1;
    };
    const TCas cas[] = {
        {"deletion", [] { return IPtr<ICorrecteurArticle>(Creer<TCorrecteurSuppression>(QStringLiteral("Matiere"))); },
         "Suppression article effectuée (Table TXiNoteReferencee ArticleNumero 1)", 2, 0},
        {"modification",
         [] { return IPtr<ICorrecteurArticle>(Creer<TCorrecteurModification>(QStringLiteral("Matiere"), 3)); },
         "Modification article effectuée (Table TXiNoteReferencee ArticleNumero 1)", 4, 3},
        {"refused modification",
         [] { return IPtr<ICorrecteurArticle>(Creer<TCorrecteurModification>(QStringLiteral("Matiere"), 9)); },
         "Modification article impossible (", 4, 1},
        {"raising corrector", [] { return IPtr<ICorrecteurArticle>(Creer<TCorrecteurEnEchec>(QStringLiteral("Matiere"))); },
         " - Exception sur correction = refus", 4, 1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseReferences base;
        for (int i = 1; i <= 3; ++i)
            base.Matieres->Creer(TMatiere{0, i, QString()});
        for (uint32_t matiere : {1u, 2u, 3u, 1u})
            base.Notes->Creer(TNote{0, matiere, 0});
        base.Matieres->SupprimerArticle(1);

        auto v = Verificateur(base);
        v->DeclarerCorrecteurReference(c.Correcteur());
        const QString texte =
            Texte(v->VerifierReferencements(CreerOptionsVerification(OptionsCorrectionManuelle).get(), nullptr));
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.Ligne))) << qPrintable(texte);
        EXPECT_TRUE(texte.contains(QStringLiteral("\r\n   "))) << "each correction on its own indented line";
        EXPECT_EQ(base.Notes->NombreArticles(), c.NotesRestantes);
        if (base.Notes->ExisteArticle(1)) {
            EXPECT_EQ(base.Notes->Contenu(1)->Matiere, c.MatiereDeLaNote1);
        }
    }
}

TEST_F(TFixtureReferences, CorrectorDeclarations) {
    Remplir();
    auto v = Verificateur(Base);
    // A missing field and a field that is not a Cardinal are dropped without a word.
    v->DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(Creer<TCorrecteurSuppression>(QStringLiteral("Absent"))));
    v->DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(Creer<TCorrecteurSuppression>(QStringLiteral("Valeur"))));
    v->DeclarerCorrecteurReference(IPtr<ICorrecteurArticle>(Creer<TCorrecteurSuppression>(QStringLiteral("Matiere"))));
    EXPECT_THROW(v->DeclarerCorrecteurReference(
                     IPtr<ICorrecteurArticle>(Creer<TCorrecteurSuppression>(QStringLiteral("matiere")))),
                 EListError);
    auto absent = IPtr<ICorrecteurArticle>(Creer<TCorrecteurModification>(QStringLiteral("Matiere"), 2));
    ASSERT_TRUE(absent->Preparer(&Base, Base.Notes));
    IPtr<IErreur> erreur;
    absent->CorrigerArticle(99, erreur);
    EXPECT_EQ(Texte(erreur), "Modification article impossible - Numero invalide (Table TXiNoteReferencee ArticleNumero 99)");
}

// ---- Specific checks --------------------------------------------------------

namespace {

// Scripted per article: what Tester answers on each call, whether Corriger raises.
class TVerificationScriptee : public TVerificationArticle {
public:
    std::map<uint32_t, std::vector<QString>> Erreurs; // "!" raises
    bool CorrectionLeve = false;
    bool ArreterLesArticles = false;
    int CorrectionsAvantFin = 1;
    std::vector<uint32_t> Testes;
    std::vector<int> NombresCorrections;

    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification*) override {
        Testes.push_back(ANumero);
        auto it = Erreurs.find(ANumero);
        if (it == Erreurs.end() || it->second.empty())
            return nullptr;
        const QString texte = it->second.front();
        if (it->second.size() > 1)
            it->second.erase(it->second.begin());
        if (texte == u'!')
            throw Exception(QStringLiteral("test en panne"));
        return GenerationErreurStandard(texte, ANumero);
    }
    IPtr<IErreur> Corriger(uint32_t ANumero, IOptionsVerification* AOptions) override {
        auto* options = TOptionsVerificationArticle::De(AOptions);
        NombresCorrections.push_back(options->NombreCorrections);
        if (CorrectionLeve)
            throw Exception(QStringLiteral("correction en panne"));
        if (ArreterLesArticles)
            options->ContinuerArticles = false;
        if (options->NombreCorrections >= CorrectionsAvantFin)
            options->ContinuerCorrection = false;
        return GenerationErreurStandard(QStringLiteral("corrigé"), ANumero);
    }
};

class TVerificationDeTable : public TVerificationTable {
public:
    int Erreurs = 0;
    int Tests = 0;
    IPtr<IErreur> Tester(IOptionsVerification*) override {
        ++Tests;
        return Tests <= Erreurs ? GenerationErreurStandard(QStringLiteral("table %1").arg(Tests), 0) : nullptr;
    }
};

struct TFixtureSpecifiques : ::testing::Test {
    TFixtureSpecifiques() {
        for (int i = 1; i <= 5; ++i)
            Base.Matieres->Creer(TMatiere{0, i, QString()});
    }
    TVerificationScriptee* Ajouter(TVerificateurTable& AVerificateur) {
        auto verification = std::make_unique<TVerificationScriptee>();
        TVerificationScriptee* v = verification.get();
        AVerificateur.AjouterVerificationArticle(std::move(verification));
        return v;
    }
    std::unique_ptr<TVerificateurTable> Nouveau() {
        return TVerificateurTable::Creer<TVerificateurTable>(&Base, Base.Matieres, true);
    }
    QString Ligne(uint32_t ANumero, const QString& ATexte) {
        return QStringLiteral("TVerificationScriptee>TXiMatiere>%1> %2").arg(ANumero).arg(ATexte) + Devise;
    }
    void TearDown() override {
        win::InstallerTestEntreesEnAttente(nullptr);
        OptionsLibrairies().database.coutVerificateurs = false;
    }

    TBaseMatieresNotes Base;
};

} // namespace

TEST_F(TFixtureSpecifiques, NothingToRunGivesNull) {
    auto v = Nouveau();
    EXPECT_FALSE(v->VerifierSpecifiques(CreerOptionsVerification(OptionsVerificationManuelle).get(), nullptr));
    Ajouter(*v)->Erreurs[1] = {QStringLiteral("faux")};
    EXPECT_FALSE(v->VerifierSpecifiques(nullptr, nullptr));
    EXPECT_FALSE(v->VerifierSpecifiques(CreerOptionsVerification(0).get(), nullptr));
}

TEST_F(TFixtureSpecifiques, ArticleTextsWithoutCorrection) {
    auto v = Nouveau();
    TVerificationScriptee* s = Ajouter(*v);
    s->Erreurs[2] = {QStringLiteral("code faux")};
    s->Erreurs[4] = {QStringLiteral("libellé vide")};
    EXPECT_EQ(Texte(v->VerifierSpecifiques(CreerOptionsVerification(OptionsVerificationManuelle).get(), nullptr)),
              Ligne(2, "code faux") + "\r\n" + Ligne(4, "libellé vide"));
    EXPECT_EQ(s->Testes, (std::vector<uint32_t>{1, 2, 3, 4, 5})) << "one test per article without correction";
    EXPECT_TRUE(s->NombresCorrections.empty());
}

TEST_F(TFixtureSpecifiques, CorrectionLoopRepeatsUntilTheCheckEndsIt) {
    auto v = Nouveau();
    TVerificationScriptee* s = Ajouter(*v);
    s->Erreurs[3] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    s->CorrectionsAvantFin = 2;
    EXPECT_EQ(Texte(v->VerifierSpecifiques(CreerOptionsVerification(OptionsCorrectionManuelle).get(), nullptr)),
              Ligne(3, "a\r\ncorrigé\r\nb\r\ncorrigé"));
    EXPECT_EQ(s->NombresCorrections, (std::vector<int>{1, 2})) << "the count tells the check its repetition";
}

TEST_F(TFixtureSpecifiques, ExceptionsBecomeText) {
    struct TCas {
        const char* Nom;
        bool TestLeve;
        bool CorrectionLeve;
        QString Attendu;
    };
    const TCas cas[] = {
        {"test", true, false, QStringLiteral("EXCEPTION SUR TEST VÉRIFICATEUR : test en panne")},
        {"correction", false, true,
         QStringLiteral("faux\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : correction en panne")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto v = Nouveau();
        TVerificationScriptee* s = Ajouter(*v);
        s->Erreurs[2] = {c.TestLeve ? QStringLiteral("!") : QStringLiteral("faux")};
        s->CorrectionLeve = c.CorrectionLeve;
        s->CorrectionsAvantFin = 100;
        EXPECT_EQ(Texte(v->VerifierSpecifiques(CreerOptionsVerification(OptionsCorrectionManuelle).get(), nullptr)),
                  Ligne(2, c.Attendu));
        EXPECT_EQ(std::count(s->Testes.begin(), s->Testes.end(), 2u), 1) << "the loop stops for that article";
        EXPECT_EQ(s->Testes.back(), 5u) << "the other articles are still verified";
    }
}

TEST_F(TFixtureSpecifiques, StopOnErrorKeepsTheTextOfTheStoppingArticle) {
    auto v = Nouveau();
    TVerificationScriptee* premiere = Ajouter(*v);
    TVerificationScriptee* seconde = Ajouter(*v);
    premiere->Erreurs[3] = {QStringLiteral("faux")};
    premiere->Erreurs[5] = {QStringLiteral("jamais vu")};
    auto table = std::make_unique<TVerificationDeTable>();
    TVerificationDeTable* t = table.get();
    t->Erreurs = 1;
    v->AjouterVerificationTable(std::move(table));
    IPtr<IOptionsVerification> options =
        CreerOptionsVerification(OptionsVerificationManuelle | OptionVerification(OV_ArretSurErreur));
    EXPECT_EQ(Texte(v->VerifierSpecifiques(options.get(), nullptr)), Ligne(3, "faux"));
    EXPECT_EQ(premiere->Testes, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(seconde->Testes, (std::vector<uint32_t>{1, 2})) << "nothing runs after the stop";
    EXPECT_EQ(t->Tests, 0) << "table checks do not run after a stop on error";
    EXPECT_FALSE(options->GetArretDemande()) << "the caller's options are not the ones the checks receive";
}

TEST_F(TFixtureSpecifiques, ExcludedArticlesAreNamedNotTested) {
    auto v = Nouveau();
    TVerificationScriptee* s = Ajouter(*v);
    const TCardinalDynArray exclus{4, 2};
    EXPECT_EQ(Texte(v->VerifierSpecifiques(CreerOptionsVerification(OptionsVerificationManuelle).get(), &exclus)),
              "TVerificateurTable - Article n°2 non vérifié à cause d'erreurs de référencements\r\n"
              "TVerificateurTable - Article n°4 non vérifié à cause d'erreurs de référencements\r\n");
    EXPECT_EQ(s->Testes, (std::vector<uint32_t>{1, 3, 5}));
}

TEST_F(TFixtureSpecifiques, CheckMayEndTheArticleLoop) {
    auto v = Nouveau();
    TVerificationScriptee* s = Ajouter(*v);
    s->Erreurs[2] = {QStringLiteral("faux")};
    s->ArreterLesArticles = true;
    v->VerifierSpecifiques(CreerOptionsVerification(OptionsCorrectionManuelle).get(), nullptr);
    EXPECT_EQ(s->Testes.back(), 2u);
}

TEST_F(TFixtureSpecifiques, BackgroundPassGivesWayToInputAtArticle149) {
    for (int i = 6; i <= 300; ++i)
        Base.Matieres->Creer(TMatiere{0, i, QString()});
    win::InstallerTestEntreesEnAttente([] { return true; });
    struct TCas {
        TypeOptionsVerification Options;
        uint32_t Dernier;
    };
    for (const TCas& c : {TCas{OptionsVerificationFond, 149}, TCas{OptionsVerificationManuelle, 300},
                          TCas{OptionVerification(OV_AvecCorrection) | OptionsVerificationFond, 300}}) {
        auto v = Nouveau();
        TVerificationScriptee* s = Ajouter(*v);
        v->VerifierSpecifiques(CreerOptionsVerification(c.Options).get(), nullptr);
        EXPECT_EQ(s->Testes.back(), c.Dernier) << int(c.Options);
    }
}

TEST_F(TFixtureSpecifiques, TableChecksLoopWithCorrection) {
    auto v = Nouveau();
    auto table = std::make_unique<TVerificationDeTable>();
    TVerificationDeTable* t = table.get();
    t->Erreurs = 5;
    v->AjouterVerificationUnitaire(std::move(table));
    ASSERT_EQ(v->NombreVerificationsTable(), 1);
    // The default correction ends the loop after one round.
    EXPECT_EQ(Texte(v->VerifierSpecifiques(CreerOptionsVerification(OptionsCorrectionManuelle).get(), nullptr)),
              "table 1");
    EXPECT_EQ(t->Tests, 1);
}

TEST_F(TFixtureSpecifiques, CostMeasureAndHighestCost) {
    auto v = Nouveau();
    TVerificationScriptee* a = Ajouter(*v);
    TVerificationScriptee* b = Ajouter(*v);
    TVerificationArticle* trouvee = nullptr;
    uint32_t cout = 0;
    int32_t rang = -1;
    v->ChercherCoutMaximum(trouvee, cout, rang);
    EXPECT_EQ(trouvee, nullptr) << "no check costs more than 0";
    a->FTickCount = 7;
    b->FTickCount = 7;
    v->ChercherCoutMaximum(trouvee, cout, rang);
    EXPECT_EQ(trouvee, a);
    EXPECT_EQ(rang, 0);
    EXPECT_EQ(cout, 7u);

    OptionsLibrairies().database.coutVerificateurs = true;
    v->VerifierSpecifiques(CreerOptionsVerification(OptionsVerificationManuelle).get(), nullptr);
    EXPECT_LT(a->FTickCount, 7u) << "measuring starts from zero";
}

TEST_F(TFixtureReferences, UnitCorrection) {
    // Nothing found: the caller's error stays null.
    Remplir();
    IPtr<IErreur> erreur;
    TVerificateurTable::CorrigerUnitaire<TVerificateurTable>(&Base, Base.Notes, erreur, {});
    EXPECT_FALSE(erreur);

    // A broken reference and a failing check: both under the summary.
    Base.Matieres->SupprimerArticle(2);
    TVerificationsUnitaires verifications;
    auto s = std::make_unique<TVerificationScriptee>();
    s->Erreurs[3] = {QStringLiteral("faux")};
    verifications.push_back(std::move(s));
    TVerificateurTable::CorrigerUnitaire<TVerificateurTable>(&Base, Base.Notes, erreur, std::move(verifications));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Message(), "RÉSUMÉ CORRECTIONS");
    ASSERT_EQ(erreur->NombreResultats(), 1);
    IPtr<IResultat> references = erreur->Resultats()[0];
    EXPECT_TRUE(references->Message().contains(QStringLiteral("Article numéro 2 : ")));
    ASSERT_EQ(references->NombreResultats(), 1) << "the specific pass's error details the reference error";
    EXPECT_TRUE(references->Resultats()[0]->Message().contains(QStringLiteral("TVerificationScriptee>TXiNoteReferencee>3> faux")));
}

// ---- Report of numbers ---------------------------------------------------------

TEST(RapportListeNumeros, PurgeAndRoundTripAsIdents) {
    TBaseMatieresNotes base;
    base.Remplir();
    base.Matieres->Supprimer(1);
    base.Matieres->Creer(TMatiere{0, 40, QString()}); // reuses number 1 under a new ident

    TRapportVerificationListeNumeros rapport(QStringLiteral("orphelins"), base.Matieres);
    rapport.Numeros() = TCardinalDynArray{3, 9, 1, 3};
    rapport.Purger();
    EXPECT_EQ(std::vector<uint32_t>(rapport.Numeros().begin(), rapport.Numeros().end()),
              (std::vector<uint32_t>{1, 3}));

    auto* contexte = Creer<TContexteSerialisation>();
    IPtr<IContexteSerialisation> garde(contexte);
    contexte->SetObjet(NomTableXi(base.Matieres), TObjetContexte(base.Matieres));
    TFluxMemoire flux;
    {
        auto* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false);
        IPtr<IInterface> gf(f->Interface());
        rapport.Serialiser(f, &TFSComplet);
    }
    flux.SetPosition(0);
    auto* lu = Creer<TRapportVerificationListeNumeros>();
    IPtr<IInterface> gl(lu->Interface());
    auto* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &flux, false);
    IPtr<IInterface> gf(f->Interface());
    f->SetContexte(garde);
    lu->Deserialiser(f, &TFSComplet);
    EXPECT_EQ(lu->Cle(), "orphelins");
    EXPECT_EQ(lu->Table(), base.Matieres);
    EXPECT_EQ(std::vector<uint32_t>(lu->Numeros().begin(), lu->Numeros().end()), (std::vector<uint32_t>{1, 3}));

    // An article gone since the report was made cannot be written.
    rapport.Numeros() = TCardinalDynArray{2};
    base.Matieres->Supprimer(2);
    TFluxMemoire autre;
    auto* f2 = Creer<TBinaryFormatter>(EncodageUTF8(), true, &autre, false);
    IPtr<IInterface> gf2(f2->Interface());
    EXPECT_THROW(rapport.Serialiser(f2, &TFSComplet), Exception);
}
