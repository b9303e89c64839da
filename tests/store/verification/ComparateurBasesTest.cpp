// Comparing two bases: matching by content across different numberings, the
// two passes of a table that refers to itself, the messages of every kind of
// difference, the descriptions of articles and the per-table log files.

#include "store/verification/ComparateurBases.h"

#include "core/meta/FormatageResultat.h"
#include "core/objects/ObjetInterfacable.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/store/ProgressionEssai.h"
#include "tests/store/verification/BasesComparaison.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace vsm;
using namespace vsm::essai_comparaison;
using vsm::essai::TProgressionEssai;

namespace {

const QString Bom = QString::fromUtf8("\xEF\xBB\xBF");

// A comparison with its own comparing object; each run keeps the matches of the previous ones.
struct TComparaison {
    template <class T = TComparateurBases>
    IPtr<IErreur> Lancer(TBaseComparaison& A, TBaseComparaison& B, const QString& ALogs = QString(),
                         IProgression* AProgression = nullptr) {
        std::unique_ptr<T> comparateur = CreerComparateurBases<T>(&A, &B);
        IPtr<IErreur> e;
        Objet.ComparerBase(comparateur.get(), &A, &B, e, AProgression, ALogs);
        return e;
    }
    template <class Table>
    uint32_t Correspondant(uint32_t ANumeroSource) const {
        uint32_t destination = 0;
        Objet.TranslateurReferences()->GetReference(typeid(Table), ANumeroSource, destination);
        return destination;
    }
    TObjetComparateur Objet;
};

// People describe themselves by name and service, services by name and parent.
class TComparateurDescriptif : public TComparateurBases {
public:
    using TComparateurBases::TComparateurBases;

protected:
    void DeclarerChampsAAfficher() override {
        TComparateurBases::DeclarerChampsAAfficher();
        FDictionnaireChampsAAfficher.SetListeChamps(typeid(TXiPersonne),
                                                    {QStringLiteral("Nom"), QStringLiteral("SERVICE")});
        FDictionnaireChampsAAfficher.SetListeChamps(typeid(TXiService),
                                                    {QStringLiteral("nom"), QStringLiteral("Parent")});
    }
};

// The age of people is not compared.
class TComparateurSansAge : public TComparateurBases {
public:
    using TComparateurBases::TComparateurBases;

protected:
    void DeclarerChampsNonCompares() override {
        TComparateurBases::DeclarerChampsNonCompares();
        FDictionnaireChampsNonCompares.SetListeChamps(typeid(TXiPersonne), {QStringLiteral("Age")});
    }
};

QString LireFichier(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList MessagesContenant(IResultat* AResultat, const QString& ATexte) {
    QStringList r;
    for (const QString& m : Messages(AResultat))
        if (m.contains(ATexte))
            r << m;
    return r;
}

} // namespace

TEST(ComparaisonBases, MemesDonneesDansUnAutreOrdreSeCorrespondentSansDifference) {
    TBaseComparaison A;
    const uint32_t a10 = A.Secteur(10, QStringLiteral("Lettres"));
    const uint32_t a20 = A.Secteur(20, QStringLiteral("Sciences"));
    const uint32_t aDir = A.Service(QStringLiteral("Direction"), 0, a10);
    const uint32_t aMaths = A.Service(QStringLiteral("Maths"), aDir, a20);
    const uint32_t aAlg = A.Service(QStringLiteral("Algebre"), aMaths, a20);
    const uint32_t aAlice = A.Personne(QStringLiteral("Alice"), 30, a20, aAlg, 1);
    A.Personne(QStringLiteral("Bob"), 40, a10, aDir, 2);

    // Reverse order, other idents, and an order of display that is not compared.
    TBaseComparaison B;
    for (TXiClientServeur_* t :
         {static_cast<TXiClientServeur_*>(B.Secteurs), static_cast<TXiClientServeur_*>(B.Services),
          static_cast<TXiClientServeur_*>(B.Personnes)})
        TBaseComparaison::SauterIdent(t);
    const uint32_t b20 = B.Secteur(20, QStringLiteral("Sciences"));
    const uint32_t b10 = B.Secteur(10, QStringLiteral("Lettres"));
    const uint32_t bAlg = B.Service(QStringLiteral("Algebre"), 0, b20);
    const uint32_t bMaths = B.Service(QStringLiteral("Maths"), 0, b20);
    const uint32_t bDir = B.Service(QStringLiteral("Direction"), 0, b10);
    B.DefinirParent(bAlg, bMaths);
    B.DefinirParent(bMaths, bDir);
    B.Personne(QStringLiteral("Bob"), 40, b10, bDir, 7);
    const uint32_t bAlice = B.Personne(QStringLiteral("Alice"), 30, b20, bAlg, 9);

    TComparaison c;
    IPtr<IErreur> e = c.Lancer(A, B);
    EXPECT_FALSE(e) << Messages(e.get()).join(u'|').toStdString();
    EXPECT_EQ(c.Correspondant<TXiSecteur>(a10), b10);
    EXPECT_EQ(c.Correspondant<TXiSecteur>(a20), b20);
    EXPECT_EQ(c.Correspondant<TXiService>(aDir), bDir);
    EXPECT_EQ(c.Correspondant<TXiService>(aAlg), bAlg);
    EXPECT_EQ(c.Correspondant<TXiPersonne>(aAlice), bAlice);
}

TEST(ComparaisonBases, ArticlesIdentiquesPrennentChacunLePremierArticleLibre) {
    TBaseComparaison A, B;
    A.Secteur(5, QStringLiteral("X"));
    A.Secteur(5, QStringLiteral("X"));
    A.Secteur(7, QStringLiteral("Y"));
    B.Secteur(7, QStringLiteral("Y"));
    B.Secteur(5, QStringLiteral("X"));
    B.Secteur(5, QStringLiteral("X"));

    TComparaison c;
    EXPECT_FALSE(c.Lancer(A, B));
    EXPECT_EQ(c.Correspondant<TXiSecteur>(1), 2u);
    EXPECT_EQ(c.Correspondant<TXiSecteur>(2), 3u);
    EXPECT_EQ(c.Correspondant<TXiSecteur>(3), 1u);
}

TEST(ComparaisonBases, UnArticleDeTropDonneLeCompteEtUnSeulArticleSansCorrespondant) {
    TBaseComparaison A, B;
    for (int i = 0; i < 3; ++i)
        A.Secteur(5, QStringLiteral("X"));
    for (int i = 0; i < 2; ++i)
        B.Secteur(5, QStringLiteral("X"));

    TComparaison c;
    IPtr<IErreur> e = c.Lancer(A, B);
    EXPECT_EQ(Messages(e.get()),
              (QStringList{QStringLiteral("Debut comparaison des Tables"), QStringLiteral("Table [TXiSecteur]"),
                           QStringLiteral("Les deux tables n'ont pas le même nombre d'articles : Table source : 3 -> "
                                          "Table dest : 2"),
                           QStringLiteral("Table dest : aucun article correspondant à ident : 3\r\n    Code : 5\r\n"
                                          "    Libelle : X")}));
}

// Sources: Direction (1), Maths under Direction (2), Algebre under Maths (3).
// The second base is built by each case, in another numbering.
TEST(ComparaisonBases, UneTableQuiSeRefereASoiEstAppareilleePuisCompareeEnSecondePasse) {
    struct TCas {
        const char* Nom;
        std::function<void(TBaseComparaison&)> Construire;
        QStringList Attendus;
    };
    const TCas cas[] = {
        {"mêmes liens",
         [](TBaseComparaison& B) {
             const uint32_t alg = B.Service(QStringLiteral("Algebre"));
             const uint32_t maths = B.Service(QStringLiteral("Maths"));
             const uint32_t dir = B.Service(QStringLiteral("Direction"));
             B.DefinirParent(alg, maths);
             B.DefinirParent(maths, dir);
         },
         {}},
        {"un parent différent, vu en seconde passe",
         [](TBaseComparaison& B) {
             const uint32_t alg = B.Service(QStringLiteral("Algebre"));
             const uint32_t maths = B.Service(QStringLiteral("Maths"));
             const uint32_t dir = B.Service(QStringLiteral("Direction"));
             B.DefinirParent(alg, dir);
             B.DefinirParent(maths, dir);
         },
         {QStringLiteral("Debut comparaison des Tables"), QStringLiteral("Table [TXiService]"),
          QStringLiteral("Les articles d'ident 3 et 1 sont différents : (Article Source : ident : 3, Nom : Algebre, "
                         "Parent : 2, Secteur : 0)"),
          QStringLiteral("Champs différents\r\nParent : 2 => 3")}},
        {"un article sans correspondant : pas de seconde passe",
         [](TBaseComparaison& B) {
             const uint32_t alg = B.Service(QStringLiteral("Algebre"));
             const uint32_t maths = B.Service(QStringLiteral("Maths"));
             const uint32_t dir = B.Service(QStringLiteral("Dir"));
             B.DefinirParent(alg, dir);
             B.DefinirParent(maths, dir);
         },
         {QStringLiteral("Debut comparaison des Tables"), QStringLiteral("Table [TXiService]"),
          QStringLiteral("Table dest : aucun article correspondant à ident : 1\r\n    Nom : Direction\r\n    Parent : "
                         "0\r\n    Secteur : 0")}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseComparaison A, B;
        const uint32_t dir = A.Service(QStringLiteral("Direction"));
        const uint32_t maths = A.Service(QStringLiteral("Maths"), dir);
        A.Service(QStringLiteral("Algebre"), maths);
        c.Construire(B);
        TComparaison comparaison;
        IPtr<IErreur> e = comparaison.Lancer(A, B);
        EXPECT_EQ(Messages(e.get()), c.Attendus);
        if (c.Attendus.isEmpty()) {
            EXPECT_EQ(comparaison.Correspondant<TXiService>(dir), 3u);
        }
    }
}

TEST(ComparaisonBases, DesChampsDifferentsSontDetaillesSaufCeuxQuiNeSontPasCompares) {
    TBaseComparaison A, B;
    A.Personne(QStringLiteral("Alice"), 30, 0, 0, 1);
    TBaseComparaison::SauterIdent(B.Personnes);
    B.Personne(QStringLiteral("Alice"), 31, 0, 0, 2);

    TComparaison c;
    EXPECT_EQ(Messages(c.Lancer(A, B).get()),
              (QStringList{QStringLiteral("Debut comparaison des Tables"), QStringLiteral("Table [TXiPersonne]"),
                           QStringLiteral("Les articles d'ident 1 et 2 sont différents : (Article Source : ident : 1, "
                                          "Nom : Alice, Age : 30, IdentSecteur : 0, Service : 0, Ordre : 1)"),
                           QStringLiteral("Champs différents\r\nAge : 30 => 31")}));

    TComparaison sansAge;
    EXPECT_FALSE(sansAge.Lancer<TComparateurSansAge>(A, B));
}

// Carol has no counterpart; her service is Maths, under Direction. The
// second base numbers the services the other way round.
TEST(ComparaisonBases, LesChampsQuiDecriventUnArticle) {
    struct TCas {
        const char* Nom;
        bool Descriptif;
        bool Boucle;
        QString Attendu;
    };
    const QString debut = QStringLiteral("Table dest : aucun article correspondant à ident : 1\r\n    Nom : Carol");
    const TCas cas[] = {
        {"« Ident » seul : tous les champs", false, false,
         debut + QStringLiteral("\r\n    Age : 50\r\n    IdentSecteur : 0\r\n    Service : 1\r\n    Ordre : 0")},
        {"un second nom : les champs nommés, et l'article désigné", true, false,
         debut + QStringLiteral("\r\n    Service : 1 (ident : 1, Nom : Maths, Parent : 2 (ident : 2, Nom : Direction, "
                                "Parent : 0))")},
        {"des parents en boucle : la description s'arrête", true, true,
         debut + QStringLiteral("\r\n    Service : 1 (ident : 1, Nom : Maths, Parent : 2 (ident : 2, Nom : Direction, "
                                "Parent : 1))")},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseComparaison A, B;
        const uint32_t aDir = A.Service(QStringLiteral("Direction"));
        const uint32_t aMaths = A.Service(QStringLiteral("Maths"), aDir);
        const uint32_t bMaths = B.Service(QStringLiteral("Maths"));
        const uint32_t bDir = B.Service(QStringLiteral("Direction"));
        B.DefinirParent(bMaths, bDir);
        if (c.Boucle) {
            A.DefinirParent(aDir, aMaths);
            B.DefinirParent(bDir, bMaths);
        }
        A.Personne(QStringLiteral("Carol"), 50, 0, aMaths);

        TComparaison comparaison;
        IPtr<IErreur> e = c.Descriptif ? comparaison.Lancer<TComparateurDescriptif>(A, B) : comparaison.Lancer(A, B);
        EXPECT_EQ(MessagesContenant(e.get(), QStringLiteral("Carol")), QStringList{c.Attendu});
    }
}

TEST(ComparaisonBases, LesReferencesQuiNeSeTraduisentPas) {
    // A sector without counterpart: the reference to it has no translation.
    {
        TBaseComparaison A, B;
        const uint32_t s = A.Secteur(20, QStringLiteral("Sciences"));
        A.Personne(QStringLiteral("Alice"), 30, s);
        B.Personne(QStringLiteral("Alice"), 30);
        TComparaison c;
        IPtr<IErreur> e = c.Lancer(A, B);
        EXPECT_EQ(MessagesContenant(e.get(), QStringLiteral("Alice")),
                  QStringList{QStringLiteral("Erreur sur l'article d'ident : 1\r\n    Nom : Alice\r\n    Age : 30\r\n"
                                             "    IdentSecteur : 1\r\n    Service : 0\r\n    Ordre : 0")});
        EXPECT_TRUE(Messages(e.get()).contains(QStringLiteral("Référence non trouvée : Aucune correspondance dans la "
                                                              "table TXiSecteur n'a été trouvée pour le numéro 1")));
    }
    // A reference to a missing article, stored past the table's checks.
    {
        TBaseComparaison A, B;
        const uint32_t alice = A.Personne(QStringLiteral("Alice"), 30);
        TPersonne p = *A.Personnes->Contenu(alice);
        p.Service = 9;
        A.Personnes->ModifierArticle(alice, &p);
        B.Personne(QStringLiteral("Alice"), 30);
        TComparaison c;
        IPtr<IErreur> e = c.Lancer(A, B);
        QString attendu;
        for (const auto& r : A.Personnes->ReferencementsSortants())
            if (r->Champ()->FNomChamp == QStringLiteral("Service"))
                attendu = QStringLiteral("\r\n") + r->ToString();
        EXPECT_TRUE(Messages(e.get()).contains(attendu)) << Messages(e.get()).join(u'|').toStdString();
    }
}

TEST(ComparaisonBases, DesNombresDeTablesDifferentsArretentLaComparaison) {
    const struct {
        bool RemarquesA, RemarquesB;
        const char* Attendu;
    } cas[] = {
        {false, true, "Les deux bases n'ont pas le même nombre de tables : Base 1 : 3 tables Base 2 : 4 tables "},
        {true, false, "Les deux bases n'ont pas le même nombre de tables : Base 1 : 4 tables Base 2 : 3 tables "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Attendu);
        TBaseComparaison A(c.RemarquesA), B(c.RemarquesB);
        A.Secteur(1, QStringLiteral("seulement ici"));
        TComparaison comparaison;
        EXPECT_EQ(Messages(comparaison.Lancer(A, B).get()), QStringList{QString::fromUtf8(c.Attendu)});
    }
}

TEST(ComparaisonBases, ChaqueTableDifferenteEcritSonJournal) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString logs = dossier.filePath(QStringLiteral("ComparaisonBases"));
    QDir().mkpath(logs);
    {
        QFile ancien(QDir(logs).filePath(QStringLiteral("TXiPersonne.txt")));
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien journal, bien plus long que le nouveau ne le sera jamais, pour voir qu'il disparait");
    }

    TBaseComparaison A, B;
    A.Secteur(5, QStringLiteral("X"));
    B.Secteur(5, QStringLiteral("Y"));
    A.Service(QStringLiteral("Maths"));
    B.Service(QStringLiteral("Maths"));
    A.Personne(QStringLiteral("Alice"), 30);
    B.Personne(QStringLiteral("Alice"), 31);

    TProgressionEssai progression;
    progression.Position = -1;
    progression.Maximum = -1;
    TComparaison c;
    IPtr<IErreur> e = c.Lancer(A, B, logs, &progression);
    ASSERT_TRUE(e);
    EXPECT_EQ(progression.Maximum, 3);
    EXPECT_EQ(progression.Position, 3);
    EXPECT_TRUE(progression.Affichee);

    const IResultats tables = e->Resultats();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(LireFichier(QDir(logs).filePath(QStringLiteral("TXiSecteur.txt"))),
              Bom + FormaterResultat(tables[0].get()));
    EXPECT_EQ(LireFichier(QDir(logs).filePath(QStringLiteral("TXiPersonne.txt"))),
              Bom + FormaterResultat(tables[1].get()));
    EXPECT_TRUE(LireFichier(QDir(logs).filePath(QStringLiteral("TXiPersonne.txt"))).contains(u"Age : 30 => 31"));
    EXPECT_FALSE(QFile::exists(QDir(logs).filePath(QStringLiteral("TXiService.txt"))));
}

TEST(ComparaisonBases, ReinitialiserOublieLesCorrespondancesDUneComparaisonPrecedente) {
    TBaseComparaison A, B;
    A.Secteur(5, QStringLiteral("X"));
    B.Secteur(5, QStringLiteral("X"));
    TComparaison c;
    ASSERT_FALSE(c.Lancer(A, B));
    c.Objet.Reinitialiser();
    EXPECT_EQ(c.Objet.TranslateurReferences()->Association(typeid(TXiSecteur)), nullptr);
    EXPECT_FALSE(c.Lancer(A, B));
}

TEST(ComparaisonTable, DesTablesDeClassesDifferentesNeSeComparentPas) {
    TBaseComparaison A, B;
    EXPECT_THROW(TComparateurTableXi(A.Secteurs, B.Services), EArgumentException);
}

TEST(ComparaisonTable, TrouverUnArticleUnique) {
    TBaseComparaison A, B;
    const uint32_t alice = A.Personne(QStringLiteral("Alice"), 30);
    const uint32_t bob = A.Personne(QStringLiteral("Bob"), 40);
    TBaseComparaison::SauterIdent(B.Personnes);
    B.Personne(QStringLiteral("Bob"), 40);
    const uint32_t bAlice = B.Personne(QStringLiteral("Alice"), 30);

    TTranslateurReference translateur(true);
    TComparateurTableXi personnes(A.Personnes, B.Personnes);
    personnes.SetTranslateurReferences(&translateur);
    IPtr<IErreur> e;
    personnes.LancerComparaison({QStringLiteral("ident")}, e, {QStringLiteral("ident")});
    ASSERT_FALSE(e);

    // The table's unique index on the name stays usable after the comparison.
    uint32_t trouve = 0;
    EXPECT_FALSE(personnes.TrouverArticleUnique(alice, trouve));
    EXPECT_EQ(trouve, bAlice);
    EXPECT_EQ(Messages(personnes.TrouverArticleUnique(9, trouve).get()),
              QStringList{QStringLiteral("Table source : article numéro 9 inexistant")});
    EXPECT_EQ(trouve, 0u);
    translateur.Clear();
    ASSERT_TRUE(translateur.AjouterReference(typeid(TXiPersonne), 7, 1));
    EXPECT_EQ(Messages(personnes.TrouverArticleUnique(bob, trouve).get()),
              QStringList{QStringLiteral("Table dest : aucun article correspondant à ident : 2\r\n    Nom : Bob\r\n"
                                         "    Age : 40\r\n    IdentSecteur : 0\r\n    Service : 0\r\n    Ordre : 0")});

    // Without a unique index, the search index lives only during a comparison.
    TComparateurTableXi secteurs(A.Secteurs, B.Secteurs);
    secteurs.SetTranslateurReferences(&translateur);
    secteurs.LancerComparaison({QStringLiteral("ident")}, e, {QStringLiteral("ident")});
    EXPECT_THROW(secteurs.TrouverArticleUnique(1, trouve), EInvalidOperation);
}
