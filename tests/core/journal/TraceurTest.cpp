#include "core/journal/Traceur.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace vsm;

namespace {

QByteArray Contenu(TFlux* AFlux) {
    QByteArray r(int(AFlux->Size()), '\0');
    const int64_t position = AFlux->Position();
    AFlux->SetPosition(0);
    AFlux->Read(r.data(), r.size());
    AFlux->SetPosition(position);
    return r;
}

QDateTime HorlogeFixe() { return QDateTime(QDate(2024, 3, 7), QTime(8, 5, 9)); }

const QByteArray kBOM("\xEF\xBB\xBF");

class Pastille : public TCustomTracable {
public:
    QString TracerAttributs(TCustomTraceur* ATraceur) override { return ATraceur->TracerAttribut("Rayon", "3"); }
};

} // namespace

TEST(Traceur, LinePrefixesAndIndentation) {
    TCustomTraceur::PoserHorloge(&HorlogeFixe);
    struct Cas {
        bool numeros;
        bool date;
        int indentation;
        int taille;
        QString texte;
        QString attendu;
    };
    const Cas cas[] = {
        {false, false, 0, 2, "a", "a\r\n"},
        {false, false, 2, 2, "a\r\nb", "    a\r\n    b\r\n"},
        {true, false, 0, 2, "a", "[     1 ] a\r\n"},
        {true, true, 0, 2, "a", "[     1 ] 07/03/24 08:05:09 | a\r\n"},
        {true, true, 1, 3, "a\r\nb", "[     1 ] 07/03/24 08:05:09 |    a\r\n   b\r\n"},
        {false, false, 1, 2, "a\nb", "  a\nb\r\n"}, // only CR LF starts an indented line
    };
    for (const Cas& c : cas) {
        TCustomTraceur t;
        t.SetAvecNumerosDeLigne(c.numeros);
        t.SetAvecDateEtHeure(c.date);
        t.SetIndentation(c.indentation);
        t.SetTailleIndent(c.taille);
        EXPECT_EQ(t.TracerChaine(c.texte), c.attendu);
        EXPECT_EQ(Contenu(t.Flux()), kBOM + c.attendu.toUtf8());
    }
    TCustomTraceur::PoserHorloge(nullptr);
}

TEST(Traceur, CountsAndSettings) {
    TCustomTraceur t;
    t.SetAvecNumerosDeLigne(true);
    EXPECT_EQ(t.TracerChaine(""), "");
    t.SetActif(false);
    EXPECT_EQ(t.TracerChaine("x"), "");
    EXPECT_EQ(t.LigneCourante(), 0) << "an inactive tracer or an empty text does not count";
    EXPECT_EQ(t.Flux()->Size(), 0);
    t.SetActif(true);
    t.TracerChaine("un");
    t.Effacer();
    EXPECT_EQ(t.TracerChaine("deux"), "[     2 ] deux\r\n") << "clearing keeps the count";
    EXPECT_EQ(Contenu(t.Flux()), kBOM + "[     2 ] deux\r\n") << "a cleared stream starts with a mark again";
    EXPECT_EQ(t.TracerChaine("%s=%d", {"n", 5}), "[     3 ] n=5\r\n");

    struct Reglage {
        int demande;
        int taille;
    };
    for (const Reglage r : {Reglage{0, 1}, Reglage{12, 8}, Reglage{-3, 1}, Reglage{5, 5}}) {
        t.SetTailleIndent(r.demande);
        EXPECT_EQ(t.TailleIndent(), r.taille) << r.demande;
    }
    t.SetIndentation(-2);
    EXPECT_EQ(t.Indentation(), 0);

    EXPECT_EQ(TCustomTraceur::TracerChaine(nullptr, "x"), "");
    EXPECT_EQ(TCustomTraceur::TracerAttribut(nullptr, "a", "b"), "");
}

TEST(Traceur, TraceFileAppendsWithoutSecondMark) {
    QTemporaryDir d;
    const QString fichier = d.path() + "/trace.txt";
    {
        TCustomTraceur t(fichier);
        EXPECT_TRUE(t.EcritDansUnFichier());
        t.TracerChaine("premier");
    }
    {
        TCustomTraceur t(fichier);
        t.TracerChaine("second");
        // Others may read the file while it is traced, none may write it.
        QFile lecteur(fichier);
        EXPECT_TRUE(lecteur.open(QIODevice::ReadOnly));
        TCustomTraceur autre(fichier);
        EXPECT_FALSE(autre.EcritDansUnFichier()) << "a second writer falls back to memory";
    }
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kBOM + "premier\r\nsecond\r\n");

    TCustomTraceur introuvable(d.path() + "/absent/trace.txt");
    EXPECT_FALSE(introuvable.EcritDansUnFichier());
    EXPECT_EQ(introuvable.TracerChaine("x"), "x\r\n");
}

TEST(Traceur, ParagraphsEventsAndTracables) {
    TTraceurTexte t;
    QStringList recus;
    struct Ecouteur {
        QStringList* Recus;
        void Recevoir(TCustomTraceur*, const QString& ALigne) { Recus->append(ALigne); }
    } ecouteur{&recus};
    t.SetOnTraceChangeEvent(TTraceChangeEvent(&ecouteur, &Ecouteur::Recevoir));
    EXPECT_EQ(t.TracerDebutParagraphe("type", "Nom"), "Nom\r\n");
    EXPECT_EQ(t.TracerAttribut("a", "1"), "  a = 1\r\n");
    EXPECT_EQ(t.TracerFinParagraphe("type"), "");
    EXPECT_EQ(t.Indentation(), 0);
    EXPECT_EQ(recus, (QStringList{"Nom\r\n", "  a = 1\r\n"}));

    IPtr<ITracable> p = Creer<Pastille>();
    TTraceurTexte texte;
    EXPECT_EQ(p->Tracer(true, &texte), "Pastille\r\n    Rayon = 3\r\n");
    p->SetTraceActive(false);
    EXPECT_EQ(p->Tracer(true, &texte), "");
    p->SetTraceActive(true);
    EXPECT_EQ(p->Tracer(false, nullptr), "Pastille\r\n  Rayon = 3\r\n") << "the default tracer";
    EXPECT_EQ(TraceurGlobal()->Indentation(), 0);
}
