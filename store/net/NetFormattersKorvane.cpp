#include "store/net/NetFormattersKorvane.h"

namespace vsm {

namespace {

// The version block of a header of ATaille bytes at offset 0, read only when
// the whole header is there.
bool VersionEntete(TFlux* AFlux, int ATaille, TypeVersion& AVersion) {
    uint16_t dernier;
    return anciens::LireMots(AFlux, ATaille - 2, &dernier, 1) && anciens::VersionBloc(AFlux, 4, AVersion);
}

} // namespace

const TClasseNetDatabaseFormatter TKorFormatterKORMonoFichier =
    ClasseNetDatabaseFormatter("TKorFormatterKORMonoFichier", 0x0B50, 3, true, &TraductionNomsNetDonneeKor);

const TClasseNetFormatterAncien TKorFormatterFichierKor = ClasseNetFormatterAncien(
    "TKorFormatterFichierKor", 3, [](uint16_t ASignature, TFlux*) { return ASignature == 0xFF00; },
    [](TFlux* AFlux, TypeVersion& AVersion) { return VersionEntete(AFlux, 276, AVersion); });

const TClasseNetFormatterAncien TKorFormatterFichierKorAgrege = ClasseNetFormatterAncien(
    "TKorFormatterFichierKorAgrege", 3, [](uint16_t ASignature, TFlux*) { return ASignature == 0xFFF0; },
    [](TFlux* AFlux, TypeVersion& AVersion) { return VersionEntete(AFlux, 316, AVersion); });

const TClasseNetFormatterAncien TKorFormatterKorvaneAncienMonoFichier = ClasseNetFormatterAncien(
    "TKorFormatterKorvaneAncienMonoFichier", 3,
    [](uint16_t ASignature, TFlux* AFlux) {
        return ASignature == 0xFFFF && anciens::TestAncienneVersion(AFlux, 4);
    },
    [](TFlux* AFlux, TypeVersion& AVersion) { return anciens::VersionQuatreMots(AFlux, 4, AVersion); });

const TClasseNetFormatterAncien TKorFormatterFichierKorAncien = ClasseNetFormatterAncien(
    "TKorFormatterFichierKorAncien", 3, [](uint16_t, TFlux* AFlux) { return anciens::TestAncienneVersion(AFlux, 0); },
    [](TFlux* AFlux, TypeVersion& AVersion) { return anciens::VersionQuatreMots(AFlux, 0, AVersion); });

} // namespace vsm
