#include "store/net/NetFormatters_TEV.h"

#include "core/meta/EncodageChaines.h"

namespace vsm {

namespace {
const TEncodageChaines* Ansi(const TClasseNetFormatter*) { return EncodageAnsi(); }
} // namespace

const TClasseNetDatabaseFormatter TWinFormatterTEV14 =
    ClasseNetDatabaseFormatter("TWinFormatterTEV14", 0x0D0B, 2, false, &TraductionNomsNetDonneeTEV, &Ansi);
const TClasseNetDatabaseFormatter TWinFormatterTEV15 =
    ClasseNetDatabaseFormatter("TWinFormatterTEV15", 0x0D0C, 2, true, &TraductionNomsNetDonneeTEV, &Ansi);
const TClasseNetDatabaseFormatter TWinFormatterTEV16 =
    ClasseNetDatabaseFormatter("TWinFormatterTEV16", 0x1045, 2, true, &TraductionNomsNetDonneeTEV);

const TClasseNetFormatterAncien TWinFormatterTEV10 = ClasseNetFormatterAncien(
    "TWinFormatterTEV10", 2, [](uint16_t ASignature, TFlux*) { return ASignature == 0xBDED; },
    [](TFlux* AFlux, TypeVersion& AVersion) { return anciens::VersionBloc(AFlux, 20, AVersion); });

const TClasseNetFormatterAncien TWinFormatterTEVAvant10 = ClasseNetFormatterAncien(
    "TWinFormatterTEVAvant10", 2, [](uint16_t ASignature, TFlux*) { return ASignature == 0xFFFF; },
    [](TFlux* AFlux, TypeVersion& AVersion) { return anciens::VersionQuatreMots(AFlux, 2, AVersion); });

} // namespace vsm
