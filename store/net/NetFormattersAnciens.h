#pragma once
// What the older base-file layouts share: they recognise a file and read its
// version, nothing more; their sections read and write nothing, and the
// version checks of the bases refuse such a file before any loading.

#include "store/net/NetFormatter.h"

namespace vsm {

class TFlux;

struct TClasseNetFormatterAncien : TClasseNetFormatter {
    uint8_t Genre;
    // Whether a file whose first word is ASignature has this layout.
    bool (*Accepte)(uint16_t ASignature, TFlux* AFlux);
    // The file's version; false when it cannot be read.
    bool (*Version)(TFlux* AFlux, TypeVersion& AVersion);
};

class TNetFormatterAncien : public TNetFormatter {
public:
    using TNetFormatter::TNetFormatter;

    // 1, or -1 with an empty version when the read failed; the stream is left
    // where it was in both cases.
    int32_t LireVersion(TypeVersion& AVersion, uint8_t& AGenreProduit) override;

    static TNetFormatter* CreerSurFichierClasse(const TClasseNetFormatter* AClasse, IFichierNetBase* AFichier);
    static TNetFormatter* CreerSurFormatterClasse(const TClasseNetFormatter* AClasse, IBinaryFormatter* AFormatter);
    static bool SaitLireClasse(const TClasseNetFormatter* AClasse, uint16_t ASignature, const QString&,
                               IBinaryFormatter* AFormatter);
    static uint8_t GenreProduitClasse(const TClasseNetFormatter* AClasse);
    static const TEncodageChaines* EncodageClasse(const TClasseNetFormatter*);
};

constexpr TClasseNetFormatterAncien ClasseNetFormatterAncien(const char* ANom, uint8_t AGenreProduit,
                                                             bool (*AAccepte)(uint16_t, TFlux*),
                                                             bool (*AVersion)(TFlux*, TypeVersion&)) {
    return TClasseNetFormatterAncien{{{ANom, nullptr},
                                      &TNetFormatterAncien::CreerSurFichierClasse,
                                      &TNetFormatterAncien::CreerSurFormatterClasse,
                                      &TNetFormatterAncien::SaitLireClasse,
                                      &TNetFormatterAncien::GenreProduitClasse,
                                      &TNetFormatterAncien::EncodageClasse},
                                     AGenreProduit,
                                     AAccepte,
                                     AVersion};
}

// Reading helpers; each leaves the stream where it found it.
namespace anciens {
// ANombre little-endian words at AOffset; false when they are not all there.
bool LireMots(TFlux* AFlux, int64_t AOffset, uint16_t* AMots, int ANombre);
// The five words at AOffset: w1 <= 10, w2 = 0, w3 < 100, w4 < 100, and w5 = 0
// (or, with ACinquiemeNonNul, w5 != 0).
bool TestAncienneVersion(TFlux* AFlux, int64_t AOffset, bool ACinquiemeNonNul = false);
// The version made of the low bytes of the four words at AOffset.
bool VersionQuatreMots(TFlux* AFlux, int64_t AOffset, TypeVersion& AVersion);
// The 272-byte version block at AOffset.
bool VersionBloc(TFlux* AFlux, int64_t AOffset, TypeVersion& AVersion);
} // namespace anciens

} // namespace vsm
