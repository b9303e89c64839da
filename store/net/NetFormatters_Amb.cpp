#include "store/net/NetFormatters_Amb.h"

#include "store/net/NetFormattersKorvane.h"
#include "store/net/NetFormatters_TEV.h"

namespace vsm {

const TClasseNetDatabaseFormatter TNetFormatterAmb22 =
    ClasseNetDatabaseFormatter("TNetFormatterAmb22", 0x1653, 1, true, &TraductionNomsNetDonneeAmb);

TListeNetFormatterClassAmb::TListeNetFormatterClassAmb()
    : TListeNetFormatterClass(&TNetFormatterAmb22,
                              {&TNetFormatterAmb22, &TWinFormatterTEV10, &TWinFormatterTEVAvant10,
                               &TWinFormatterTEV14, &TWinFormatterTEV15, &TWinFormatterTEV16,
                               &TKorFormatterFichierKor, &TKorFormatterFichierKorAgrege,
                               &TKorFormatterFichierKorAncien, &TKorFormatterKorvaneAncienMonoFichier,
                               &TKorFormatterKORMonoFichier}) {}

} // namespace vsm
