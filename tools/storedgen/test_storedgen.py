"""The stored-form generator: what it makes of a declaration, and the
declarations it must refuse, each with the reason it gives."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import storedgen  # noqa: E402
import tablegen  # noqa: E402

TABLES = """
[[enumerations]]
nom = "TypeGenre"
valeurs = ["G_A", "G_B"]

[[tables]]
nom = "Niveau"
champs = [["Ident", "Cardinal"], ["Libelle", "string"]]

[[tables]]
nom = "Classe"
champs = [["Ident", "Cardinal"], ["Nom", "string"], ["Genre", "TypeGenre"], ["NumeroNiveau", "Cardinal"],
          ["Dates", "array[0..2] of TDateTime"], ["Visible", "Boolean"]]
references = [{ champ = "NumeroNiveau", table = "Niveau", null = true }]

[[tables]]
nom = "Dispo"
champs = [["Ident", "Cardinal"], ["Genre", "TypeGenre"], ["NumeroArticle", "Cardinal"]]
"""

CLASSE = """
[[tables]]
nom = "Classe"
minimum = { POV_AMBERON = "20.0.0.0" }
[tables.courante]
valeurs = { Visible = "true" }
champs = [["Ident", "Cardinal"], ["Nom", "string"], ["Genre", "TypeGenre"],
          ["IdentNiveau", "Cardinal", { table = "Niveau", obligatoire = "hors_creation" }],
          ["Dates", "array[0..2] of TDateTime"]]
[[tables.anciennes]]
suffixe = "KORAvant12_0_0"
produits = ["POV_KORVANE"]
avant = "12"
champs = [["Ident", "Cardinal"], ["Nom", "ChaineCourte<30>"], ["Historique", "Boolean", { memoire = "" }]]
[[tables.anciennes]]
produits = ["POV_TEV"]
avant = "16"
aucune = true

[[enregistrements]]
nom = "TypeNetLien"
champs = [["Nature", "Word"], ["Adresse", "string"], ["IdentNiveau", "Cardinal"]]

[[tables]]
nom = "Niveau"
[tables.courante]
manuel = true
champs = [["Ident", "Cardinal"], ["Lien", "TypeNetLien", { memoire = "" }], ["Libelle", "string"]]

[[tables]]
nom = "Dispo"
apres_instanciation = "ApresInstanciationDispo"
[tables.courante]
champs = [["Ident", "Cardinal"], ["Genre", "TypeGenre"],
          ["IdentArticle", "Cardinal",
           { genre = "Genre", enumeration = "TypeGenre", obligatoire = true, erreur_genre = "Article référencé inexistant" }]]
"""


def generer(stocke):
    with tempfile.TemporaryDirectory() as d:
        tables = os.path.join(d, "Tables.toml")
        with open(tables, "w", encoding="utf-8") as f:
            f.write(TABLES)
        cat, gt = storedgen.catalogue_tables([tables], "tdecl", "tunites")
        gen = storedgen.Generateur(cat, gt, "sdecl", "sunites")
        gen.ajouter_declaration("Net", tablegen.tomllib.loads(stocke))
        fichiers = {stem: gen.fichier(stem, noms) for stem, noms in gen.fichiers}
        return fichiers, gen.registre("Registre")


REFUS = [
    ("unknown in-memory table", '[[tables]]\nnom = "Cours"\n[tables.courante]\nchamps = [["Ident", "Cardinal"]]',
     "no in-memory table"),
    ("field into a missing in-memory field", '[[tables]]\nnom = "Niveau"\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal"], ["Code", "string"]]', "lacks"),
    ("field of another type", '[[tables]]\nnom = "Niveau"\n[tables.courante]\n'
     'champs = [["Ident", "Integer"]]', "cannot go into"),
    ("reference to an unknown table", '[[tables]]\nnom = "Classe"\n[tables.courante]\n'
     'champs = [["IdentNiveau", "Cardinal", { table = "Cycle" }]]', "unknown table 'Cycle'"),
    ("required plain field", '[[tables]]\nnom = "Niveau"\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal", { obligatoire = true }]]', "is no reference"),
    ("method without a hand-written class", '[[tables]]\nnom = "Classe"\n[tables.courante]\n'
     'champs = [["IdentNiveau", "Cardinal", { table = "Niveau", obligatoire = "Methode" }]]', "manuel"),
    ("bad version", '[[tables]]\nnom = "Niveau"\nminimum = { POV_AMBERON = "vingt" }\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal"]]', "is not a version"),
    ("version number too large", '[[tables]]\nnom = "Niveau"\nminimum = { POV_AMBERON = "300" }\n'
     '[tables.courante]\nchamps = [["Ident", "Cardinal"]]', "above 255"),
    ("unknown product kind", '[[tables]]\nnom = "Niveau"\nminimum = { POV_X = "20" }\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal"]]', "unknown product kind"),
    ("older layout without threshold", '[[tables]]\nnom = "Niveau"\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal"]]\n[[tables.anciennes]]\nsuffixe = "A"\nchamps = [["Ident", "Cardinal"]]',
     "needs 'avant'"),
    ("two older layouts with one suffix", '[[tables]]\nnom = "Niveau"\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal"]]\n[[tables.anciennes]]\nsuffixe = "A"\navant = "12"\n'
     'champs = [["Ident", "Cardinal"]]\n[[tables.anciennes]]\nsuffixe = "A"\navant = "20"\n'
     'champs = [["Ident", "Cardinal"]]', "share a suffix"),
    ("older layouts newest first", '[[tables]]\nnom = "Niveau"\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal"]]\n[[tables.anciennes]]\nsuffixe = "A"\nproduits = ["POV_KORVANE"]\n'
     'avant = "20"\nchamps = [["Ident", "Cardinal"]]\n[[tables.anciennes]]\nsuffixe = "B"\n'
     'produits = ["POV_KORVANE"]\navant = "12"\nchamps = [["Ident", "Cardinal"]]', "never taken"),
    ("no current layout", '[[tables]]\nnom = "Niveau"', "no current layout"),
    ("unknown key", '[[tables]]\nnom = "Niveau"\nsectoin = "X"\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal"]]', "unknown key"),
    ("kind reference without its kind field", '[[tables]]\nnom = "Dispo"\n[tables.courante]\n'
     'champs = [["IdentArticle", "Cardinal", { genre = "Genre", enumeration = "TypeGenre" }]]', "in both records"),
    ("kind reference to an unknown enumeration", '[[tables]]\nnom = "Dispo"\n[tables.courante]\n'
     'champs = [["Genre", "TypeGenre"], ["IdentArticle", "Cardinal", { genre = "Genre", enumeration = "TypeX" }]]',
     "unknown kind enumeration"),
    ("reference by table and by kind", '[[tables]]\nnom = "Dispo"\n[tables.courante]\n'
     'champs = [["Genre", "TypeGenre"], ["IdentArticle", "Cardinal", { genre = "Genre", enumeration = "TypeGenre", '
     'table = "Niveau" }]]', "both a table and a kind"),
    ("unknown key of a file", '[[tablse]]\nnom = "Niveau"', "unknown key"),
    ("stored record named as a table record", '[[enregistrements]]\nnom = "TypeNiveau"\n'
     'champs = [["Ident", "Cardinal"]]', "already a type"),
    ("lower-case section", '[[tables]]\nnom = "Niveau"\nsection = "niveau"\n[tables.courante]\n'
     'champs = [["Ident", "Cardinal"]]', "capitals"),
]


class Refus(unittest.TestCase):
    def test_refused_declarations(self):
        for nom, texte, raison in REFUS:
            with self.subTest(nom):
                with self.assertRaises(tablegen.DeclarationError) as e:
                    generer(texte)
                self.assertIn(raison, str(e.exception))


class FichiersMultiples(unittest.TestCase):
    def test_an_array_shared_by_two_files_is_described_in_both(self):
        with tempfile.TemporaryDirectory() as d:
            tables = os.path.join(d, "Tables.toml")
            with open(tables, "w", encoding="utf-8") as f:
                f.write(TABLES)
            cat, gt = storedgen.catalogue_tables([tables], "tdecl", "tunites")
            gen = storedgen.Generateur(cat, gt, "sdecl", "sunites")
            for stem, nom in (("A", "Niveau"), ("B", "Dispo")):
                gen.ajouter_declaration(stem, tablegen.tomllib.loads(
                    f'[[tables]]\nnom = "{nom}"\n[tables.courante]\nmanuel = true\n'
                    'champs = [["Ident", "Cardinal"], ["Codes", "array[0..3] of Cardinal", { memoire = "" }]]'))
            for stem, noms in gen.fichiers:
                h, _ = gen.fichier(stem, noms)
                self.assertIn("#ifndef VSM_DESCRIPTEUR_TypeInfo_Tableau_0_3_Cardinal", h, stem)


class OrdreDuRegistre(unittest.TestCase):
    def registre(self, *declarations):
        with tempfile.TemporaryDirectory() as d:
            tables = os.path.join(d, "Tables.toml")
            with open(tables, "w", encoding="utf-8") as f:
                f.write(TABLES)
            cat, gt = storedgen.catalogue_tables([tables], "tdecl", "tunites")
            gen = storedgen.Generateur(cat, gt, "sdecl", "sunites")
            for i, texte in enumerate(declarations):
                gen.ajouter_declaration(f"F{i}", tablegen.tomllib.loads(texte))
            return gen.registre("Registre")[1]

    TABLES = ('[[tables]]\nnom = "Niveau"\n[tables.courante]\nchamps = [["Ident", "Cardinal"]]\n'
              '[[tables]]\nnom = "Dispo"\nsection = "DISPONIBLE"\n[tables.courante]\nchamps = [["Ident", "Cardinal"]]')

    def test_sections_follow_the_declared_order(self):
        c = self.registre(self.TABLES, 'ordre_sections = ["AUTRE", "DISPONIBLE", "NIVEAU"]')
        self.assertLess(c.index('u"DISPONIBLE"'), c.index('u"NIVEAU"'))
        # Without an order, the declaration order.
        c = self.registre(self.TABLES)
        self.assertLess(c.index('u"NIVEAU"'), c.index('u"DISPONIBLE"'))

    def test_a_section_missing_from_the_order_is_refused(self):
        with self.assertRaises(tablegen.DeclarationError) as e:
            self.registre(self.TABLES, 'ordre_sections = ["NIVEAU"]')
        self.assertIn("'DISPONIBLE' is missing", str(e.exception))
        with self.assertRaises(tablegen.DeclarationError):
            self.registre('ordre_sections = ["A"]', 'ordre_sections = ["B"]')


class Generation(unittest.TestCase):
    def setUp(self):
        fichiers, self.registre = generer(CLASSE)
        self.h, self.c = fichiers["Net"]

    def test_records_and_classes(self):
        self.assertIn("struct TypeNetClasse {", self.h)
        self.assertIn("TypeChaineCourte<30> Nom;", self.h)
        self.assertIn("class TNetClasse final : public TNetXiAmbType<TypeClasse, TypeNetClasse>", self.h)
        self.assertIn("TNetXiAmbTypeAncien<TypeClasse, TypeNetClasseKORAvant12_0_0>", self.h)
        # An array descriptor the in-memory record's file writes too stands under a guard.
        self.assertIn("#ifndef VSM_DESCRIPTEUR_TypeInfo_Tableau_0_2_TDateTime", self.h)
        self.assertIn('#include "tdecl/Tables.h"', self.h)

    def test_stored_only_records(self):
        # Written before the layouts that hold them, with their descriptor.
        self.assertLess(self.h.index("struct TypeNetLien {"), self.h.index("struct TypeNetNiveau {"))
        self.assertIn("inline constexpr TTypeInfo TypeInfoTypeNetLien", self.h)
        self.assertIn("TypeNetLien Lien;", self.h)
        self.assertNotIn("ASource.Lien", self.c)

    def test_conversions(self):
        self.assertIn("ADestination.NumeroNiveau = ConvertirIdentEnNumero(TableNetDansBase<TXiNiveau>("
                      "this->BaseXi()), ASource.IdentNiveau, AGenre != GenreConversionCreation", self.c)
        self.assertIn("ADestination.IdentNiveau = ConvertirNumeroEnIdent(", self.c)
        self.assertIn("std::copy(std::begin(ASource.Dates)", self.c)
        self.assertIn("ADestination.Visible = true;", self.c)
        # A reference by kind goes through the base's kind-to-table association.
        self.assertIn("ADestination.NumeroArticle = ConvertirIdentEnNumeroParGenre(this->BaseXi(), "
                      "&TypeInfoTypeGenre, uint32_t(ASource.Genre), u\"Article référencé inexistant\", "
                      "ASource.IdentArticle, true, AErreur, this->Xi());", self.c)
        self.assertIn("ADestination.IdentArticle = ConvertirNumeroEnIdentParGenre(", self.c)
        # A dropped field is read and left.
        self.assertNotIn("ASource.Historique", self.c)

    def test_layout_rules(self):
        self.assertIn("constexpr uint8_t MinimumClasse_0[] = {20, 0, 0, 0};", self.c)
        self.assertIn("{ProduitsClasse_0, AvantClasse_0, &FabriquerNetXi<TNetClasseKORAvant12_0_0>, "
                      "\"TNetClasseKORAvant12_0_0\"}", self.c)
        self.assertIn("{ProduitsClasse_1, AvantClasse_1, nullptr, nullptr}", self.c)
        self.assertIn("constexpr uint8_t ProduitsClasse_1[] = {POV_TEV};", self.c)
        self.assertIn('{"Classe", u"CLASSE", &TInstanciateurClasse::Instancier}', self.registre[1])
        # A step of the unit's own once the stored form is chosen.
        self.assertIn("    TNetXi* net = InstancierNetTable(Description(), ANetBase);\n"
                      "    ApresInstanciationDispo(ANetBase, net);\n    return net;", self.c)
        self.assertIn('#include "sunites/NetTableAmb_Dispo.h"', self.c)


if __name__ == "__main__":
    unittest.main()
