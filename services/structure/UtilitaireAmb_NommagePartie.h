#pragma once
// The names of generated class parts. A name pattern is put together from
// fragments (the class, the subject or a free text, the settings' prefix or
// suffix), each cut down in a fixed order so that the whole fits in 16
// characters; a pattern may end with a marker, "&#" to number the class parts (1,
// 2, 3 ...) or "&&" to letter them (A, B, C ...). A free name is then the
// first candidate that no part of the partition has yet.
// Main thread only.

#include "core/meta/ExceptionSerialisable.h"
#include "model/tables/decl/Partitions.h"

#include <QtCore/QString>

#include <vector>

namespace vsm {

class TBaseXiAmb;

// No name could be made for a class part.
class ENommagePartie : public EExceptionSerialisable {
    VSM_EXCEPTION_SERIALISABLE(ENommagePartie)
public:
    using EExceptionSerialisable::EExceptionSerialisable;
};
VSM_DEFINIR_EXCEPTION_SERIALISABLE(ENommagePartie, EExceptionSerialisable)

// Makes ENommagePartie known for reading back; runs once when the module starts.
void DeclarerExceptionNommagePartie();

namespace NommagePartie {

inline constexpr int cLongueurMaxNomPartie = 16;

// A piece of a name: Min is the shortest length it may be cut to; fragments
// are cut lowest PrioriteTroncage first, and never when it is negative.
struct TypeFragment {
    QString Str;
    int Min = 0;
    int PrioriteTroncage = -1;
};

// The text fragment and the marker fragment (empty without marker) of a pattern.
void DecouperModele(const QString& AModele, TypeFragment& ATexte, TypeFragment& AMarque);
// The fragments, in their order, each cut as needed so that the whole has at
// most AMax characters where the cuttable fragments allow it.
QString AjusterFragments(const std::vector<TypeFragment>& AFragments, int AMax);
// The subject's label cut to 6 characters; empty for an absent subject.
QString NomCourtMatiere(TBaseXiAmb& ABase, uint32_t ANumeroMatiere);
// The subject's code, or its short label when it has no code.
QString CodeOuNomCourtMatiere(TBaseXiAmb& ABase, uint32_t ANumeroMatiere);
// The pattern of the class parts of that kind generated for the class, from the
// school's naming settings; empty for a kind without naming rule.
QString ConstruireModeleNomPartie(TBaseXiAmb& ABase, uint32_t ANumeroClasse,
                                  TypeGenreGenerationAutomatiquePartie AGenre, const QString& ATexteLibre,
                                  bool AAvecLibelleMatiere, uint32_t ANumeroMatiere);
// The candidate for ACompteur: the first characters of ABase followed by the
// number or letter (nothing for -1), in AMax characters. At 1, "_" is first
// appended to ABase itself, for the caller's later attempts.
QString Desambiguiser(QString& ABase, int ACompteur, bool ANumerote, int AMax);
// A name that no part of the partition has; ENommagePartie after 1000 tries.
QString NomPartieLibre(TBaseXiAmb& ABase, const QString& AModele, uint32_t ANumeroPartition);

} // namespace NommagePartie

} // namespace vsm
