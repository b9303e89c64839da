"""Declarations the table generator must refuse, each with the reason it gives."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import tablegen  # noqa: E402

BASE = """
[[enumerations]]
nom = "TypeGenre"
valeurs = ["G_A", "G_B"]
"""

CAS = [
    ("unknown field type", '[[tables]]\nnom = "T"\nchamps = [["X", "Entier"]]', "unknown type 'Entier'"),
    ("index on a missing field", '[[tables]]\nnom = "T"\nchamps = [["X", "Cardinal"]]\n'
     'index = [{ champs = ["!Y"], unique = true }]', "'!Y' is not a field"),
    ("reference to a missing table", '[[tables]]\nnom = "T"\nchamps = [["N", "Cardinal"]]\n'
     'references = [{ champ = "N", table = "U" }]', "unknown table 'U'"),
    ("reference on a missing field", '[[tables]]\nnom = "T"\nchamps = [["N", "Cardinal"]]\n'
     'references = [{ champ = "M", table = "T" }]', "'M' is not a field"),
    ("index method without a hand-written class", '[[tables]]\nnom = "T"\nchamps = [["N", "Cardinal"]]\n'
     'index = [{ champs = ["N"], declaration = "Decl" }]', "needs a hand-written class"),
    ("tables referring to each other", '[[tables]]\nnom = "T"\nchamps = [["N", "Cardinal"]]\n'
     'references = [{ champ = "N", table = "U" }]\n[[tables]]\nnom = "U"\nchamps = [["N", "Cardinal"]]\n'
     'references = [{ champ = "N", table = "T" }]', "loop"),
    ("field declared twice", '[[tables]]\nnom = "T"\nchamps = [["N", "Cardinal"], ["n", "Integer"]]',
     "declared twice"),
    ("array over an unknown index", '[[tables]]\nnom = "T"\nchamps = [["N", "array[TypeX] of Cardinal"]]',
     "neither a range nor an enumeration"),
    ("record of no table shared", '[[enregistrements]]\nnom = "TypeR"\nchamps = [["N", "Cardinal"]]\n'
     '[[tables]]\nnom = "T"\nenregistrement = "TypeR"', "is not the record of a table"),
    ("registered table needing an unregistered one", '[[tables]]\nnom = "T"\nregistre = false\n'
     'champs = [["N", "Cardinal"]]\n[[tables]]\nnom = "U"\nchamps = [["N", "Cardinal"]]\n'
     'references = [{ champ = "N", table = "T" }]', "which is not"),

    ("packed record with a string", '[[enregistrements]]\nnom = "R"\npacke = true\nchamps = [["S", "string"]]',
     "only plain fields"),
    ("record size not a number", '[[enregistrements]]\nnom = "R"\ntaille = "3"\nchamps = [["N", "Byte"]]',
     "'taille' must be"),
    ("bad ident mode", '[[tables]]\nnom = "T"\nident = "double"\nchamps = [["N", "Cardinal"]]', "'ident' must be"),
]


def generer(texte, fichiers=None):
    with tempfile.TemporaryDirectory() as d:
        chemin = os.path.join(d, "Decl.toml")
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(BASE + texte)
        cat = tablegen.Catalogue()
        cat.ajouter(chemin)
        gen = tablegen.Generateur(cat, "decl", "unites")
        for stem, decl in cat.fichiers:
            h, c = gen.fichier(stem, decl)
            if fichiers is not None:
                fichiers[stem] = h
        return gen.registre("Registre")


class Refus(unittest.TestCase):
    def test_refus(self):
        for nom, texte, raison in CAS:
            with self.subTest(nom):
                with self.assertRaises(tablegen.DeclarationError) as e:
                    generer(texte)
                self.assertIn(raison, str(e.exception))

    def test_references_dans_l_ordre_de_creation(self):
        h, c = generer('[[tables]]\nnom = "B"\nchamps = [["N", "Cardinal"]]\n'
                       'references = [{ champ = "N", table = "A" }]\n'
                       '[[tables]]\nnom = "A"\nchamps = [["Ident", "Cardinal"]]')
        self.assertLess(c.index('{"A", '), c.index('{"B", '))

    def test_table_hors_registre(self):
        h, c = generer('[[tables]]\nnom = "A"\nregistre = false\nchamps = [["Ident", "Cardinal"]]\n'
                       '[[tables]]\nnom = "B"\nregistre = false\nchamps = [["N", "Cardinal"]]\n'
                       'references = [{ champ = "N", table = "A" }]\n'
                       '[[tables]]\nnom = "C"\nchamps = [["Ident", "Cardinal"]]')
        self.assertIn('{"C", ', c)
        self.assertNotIn('{"A", ', c)
        self.assertNotIn('CreerB', c)


    def test_deux_tables_sur_un_enregistrement(self):
        fichiers = {}
        h, c = generer('[[tables]]\nnom = "A"\nchamps = [["Ident", "Cardinal"], ["N", "Cardinal"]]\n'
                       '[[tables]]\nnom = "B"\nenregistrement = "TypeA"\nident = "nonunique"\n'
                       'index = [{ champs = ["N"], unique = false }]', fichiers)
        self.assertEqual(fichiers["Decl"].count("struct TypeA {"), 1)
        self.assertIn("class TXiB_Base : public TXiClientServeur<TypeA>", fichiers["Decl"])
        self.assertIn('{"B", "TableAmb_B", &TypeInfoTypeA,', c)

    def test_classe_creee_par_le_registre(self):
        h, c = generer('[[tables]]\nnom = "ACP"\nunite = "TableCP_A"\nmanuel = true\nclasse = "TXiA"\n'
                       'classe_unite = "TableAmb_A"\nchamps = [["Ident", "Cardinal"]]')
        self.assertIn("return new TXiA();", c)
        self.assertIn('#include "unites/TableAmb_A.h"', c)

    def test_enregistrement_packe_avec_taille_et_membres(self):
        with tempfile.TemporaryDirectory() as d:
            chemin = os.path.join(d, "Decl.toml")
            with open(chemin, "w", encoding="utf-8") as f:
                f.write('[[enregistrements]]\nnom = "R"\npacke = true\ntaille = 5\n'
                        'champs = [["B", "Boolean"], ["N", "Cardinal"]]\ndeclarations = ["int Convert() const;"]\n')
            cat = tablegen.Catalogue()
            cat.ajouter(chemin)
            h, _ = tablegen.Generateur(cat, "decl", "unites").fichier("Decl", cat.fichiers[0][1])
        self.assertIn("struct [[gnu::packed]] R {", h)
        self.assertIn("    int Convert() const;\n};", h)
        self.assertIn('static_assert(sizeof(R) == 5, "R must take 5 bytes");', h)

    def test_tableau_d_ensembles(self):
        fichiers = {}
        generer('[[tables]]\nnom = "T"\nchamps = [["Ident", "Cardinal"], ["E", "array[TypeGenre] of set of TypeGenre"]]',
                fichiers)
        h = fichiers["Decl"]
        self.assertIn("uint8_t E[2] = {};", h)
        self.assertLess(h.index("inline constexpr TTypeInfo TypeInfo_EnsembleTypeGenre"),
                        h.index("inline constexpr TTypeInfo TypeInfo_Tableau_TypeGenre_set_of_TypeGenre"))

    def test_enumeration_portee_et_membres_de_l_enregistrement(self):
        fichiers = {}
        generer('[[enumerations]]\nnom = "TypeEtat"\nportee = true\nvaleurs = ["Aucun", "Pose"]\n'
                '[[tables]]\nnom = "T"\ndeclarations_enregistrement = ["bool EstValide() const;"]\n'
                'champs = [["Ident", "Cardinal"], ["Etat", "TypeEtat"], ["Genre", "TypeGenre"]]', fichiers)
        h = fichiers["Decl"]
        self.assertIn("enum class TypeEtat : uint8_t { Aucun, Pose };", h)
        self.assertIn("enum TypeGenre : uint8_t { G_A, G_B };", h)
        self.assertIn("    bool EstValide() const;\n};", h)

    def test_tableau_partage_entre_deux_fichiers(self):
        # Each file using the array writes its descriptor, under one guard, so
        # that the second file does not rely on the first being included.
        with tempfile.TemporaryDirectory() as d:
            cat = tablegen.Catalogue()
            for stem, table in (("A", "T"), ("B", "U")):
                chemin = os.path.join(d, f"{stem}.toml")
                with open(chemin, "w", encoding="utf-8") as f:
                    f.write(f'[[tables]]\nnom = "{table}"\n'
                            'champs = [["Ident", "Cardinal"], ["D", "array[1..52] of TDateTime"]]\n')
                cat.ajouter(chemin)
            gen = tablegen.Generateur(cat, "decl", "unites")
            entetes = {stem: gen.fichier(stem, decl)[0] for stem, decl in cat.fichiers}
        for stem, h in entetes.items():
            self.assertEqual(h.count("#ifndef VSM_DESCRIPTEUR_TypeInfo_Tableau_1_52_TDateTime\n"), 1, stem)
            self.assertEqual(h.count("inline constexpr TTypeInfo TypeInfo_Tableau_1_52_TDateTime{"), 1, stem)
            self.assertNotIn('#include "decl/', h)


if __name__ == "__main__":
    unittest.main()
