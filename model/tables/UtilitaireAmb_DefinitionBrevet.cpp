#include "model/tables/UtilitaireAmb_DefinitionBrevet.h"

namespace vsm {

const char16_t* const LibellesCourtsMetaMatieresBrevet[NombreMetaMatieresBrevet] = {
    u"FRANÇAIS",
    u"MATHÉMATIQUES",
    u"LV1",
    u"SVT",
    u"PHYSIQUE-CHIMIE",
    u"EPS",
    u"ARTS PLASTIQUES",
    u"ÉDUCATION MUSICALE",
    u"TECHNOLOGIE",
    u"LV2",
    u"LATIN",
    u"GREC",
    u"LANGUE REGIONALE",
    u"HISTOIRE-GÉOGRAPHIE",
    u"ÉDUCATION CIVIQUE",
    u"SCIENCES PHYSIQUES",
    u"PRÉVENTION SANTÉ ENVIRONNEMENT",
    u"ÉDUCATION ARTISTIQUE",
    u"HIST-GÉO-ED.CIVIQUE",
    u"ÉCONOMIE FAMILIALE ET SOCIALE",
    u"ÉDUCATION SOCIO-CULTURELLE",
    u"TECHNO. SCIENCES. DEC. VIE PRO.",
    u"SCIENCES ET TECHNOLOGIE",
    u"DÉCOUV. PROFESSION.",
    u"DÉCOUV. PROFESSION. 3H",
    u"VIE SCOLAIRE",
    u"B2I",
    u"LANGUES VIVANTES",
    u"NIVEAU A2 EN LANGUE RÉGIONALE",
};

const char16_t* const LibellesMetaMatieresBrevet[NombreMetaMatieresBrevet] = {
    u"FRANÇAIS",
    u"MATHÉMATIQUES",
    u"PREMIÈRE LANGUE VIVANTE",
    u"SCIENCES DE LA VIE ET DE LA TERRE",
    u"PHYSIQUE-CHIMIE",
    u"ÉDUCATION PHYSIQUE ET SPORTIVE",
    u"ARTS PLASTIQUES",
    u"ÉDUCATION MUSICALE",
    u"TECHNOLOGIE",
    u"DEUXIÈME LANGUE VIVANTE",
    u"OPTION FACULTATIVE",
    u"OPTION FACULTATIVE",
    u"OPTION FACULTATIVE",
    u"HISTOIRE-GÉOGRAPHIE",
    u"ÉDUCATION CIVIQUE",
    u"SCIENCES PHYSIQUES",
    u"PRÉVENTION SANTÉ ENVIRONNEMENT",
    u"ÉDUCATION ARTISTIQUE",
    u"HISTOIRE GÉOGRAPHIE - ÉDUCATION CIVIQUE",
    u"ÉCONOMIE FAMILIALE ET SOCIALE",
    u"ÉDUCATION SOCIO-CULTURELLE",
    u"TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS",
    u"SCIENCES ET TECHNOLOGIE",
    u"DÉCOUVERTE PROFESSIONNELLE",
    u"OPTION FACULTATIVE",
    u"VIE SCOLAIRE",
    u"B2I",
    u"LANGUES VIVANTES",
    u"NIVEAU A2 EN LANGUE RÉGIONALE",
};

// The subject groups' origins list the sciences and technology group (22)
// before the agricultural technology group (23): rows 21 and 22 cross.
const uint8_t OriginesMetaMatieresBrevet[NombreMetaMatieresBrevet] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 22, 24, 25, 26, 27, 28, 29,
};

const char16_t* const CodesPiliersMetaMatieresBrevet[NombreMetaMatieresBrevet] = {
    u"LANGFRANC", u"MATH",   u"LVE-A2",  u"MATH",    u"MATH",    u"AUTOINI", u"HUMAN",  u"HUMAN",
    u"INFCOM",    u"LVE-A2", u"AUTOINI", u"AUTOINI", u"AUTOINI", u"HUMAN",   u"CIVIQ",  u"MATH",
    u"CIVIQ",     u"HUMAN",  u"HUMAN",   u"CIVIQ",   u"CIVIQ",   u"MATH",    u"INFCOM", u"AUTOINI",
    u"AUTOINI",   u"CIVIQ",  u"INFCOM",  u"LVE-A2",  u"LVE-A2",
};

const TypeOrigineCreationExamenScolaire OriginesExamensBrevet[NombreBrevets] = {
    OCES_Pre_BrevetSCLV2_LATIN,
    OCES_Pre_BrevetSCLV2_GREC,
    OCES_Pre_BrevetSCLV2_LANGUE,
    OCES_Pre_BrevetSCDPRO_LV2,
    OCES_Pre_BrevetSCDPRO_LANGUE,
    OCES_Pre_BrevetSP_LV1,
    OCES_Pre_BrevetSP_SCP,
    OCES_Pre_BrevetSPA,
    OCES_Pre_BrevetST,
    OCES_Pre_BrevetSTA,
    OCES_Pre_BrevetSCLV2_SANSOPTION,
    OCES_Pre_BrevetSCDPRO_SANSOPTION,
    OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
    OCES_Pre_BrevetSCDPRO_LATIN,
    OCES_Pre_BrevetSCDPRO_GREC,
    OCES_Pre_BrevetSPDPRO_LV1,
    OCES_Pre_BrevetSPDPRO_SCP,
    OCES_Pre_BrevetSTDPRO,
    OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
    OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS,
};

const char16_t* const AbreviationsBrevet[NombreBrevets] = {
    u"SC-LV2", u"SC-LV2", u"SC-LV2", u"SC DP6", u"SC DP6", u"SP",     u"SP",     u"SPA",    u"ST",     u"STA",
    u"SC-LV2", u"SC DP6", u"SC-LV2", u"SC DP6", u"SC DP6", u"SP DP6", u"SP DP6", u"ST DP6", u"SC-LV2", u"SC DP6",
};

const char16_t* const LibellesCourtsBrevet[NombreBrevets] = {
    u"collège option LV2",
    u"collège option LV2",
    u"collège option LV2",
    u"collège option découverte professionnelle",
    u"collège option découverte professionnelle",
    u"professionnelle sans option",
    u"professionnelle sans option",
    u"professionnelle, option agricole",
    u"technologique, sans option",
    u"technologique, option agricole",
    u"collège option LV2",
    u"collège option découverte professionnelle",
    u"collège option LV2",
    u"collège option découverte professionnelle",
    u"collège option découverte professionnelle",
    u"professionnelle, option découverte professionnelle",
    u"professionnelle, option découverte professionnelle",
    u"technologique, option découverte professionnelle",
    u"collège option LV2",
    u"collège option découverte professionnelle",
};

const char16_t* const LibellesLongsBrevet[NombreBrevets] = {
    u"collège, option LV2, option facultative Latin",
    u"collège, option LV2, option facultative Grec",
    u"collège, option LV2, option facultative langue régionale ou étrangère",
    u"collège, option découverte professionnelle, option facultative LV2",
    u"collège, option découverte professionnelle, option facultative langue régionale ou étrangère",
    u"professionnelle LV1 sans option ",
    u"professionnelle Sciences Physiques sans option",
    u"professionnelle, option agricole",
    u"technologique, sans option",
    u"technologique, option agricole",
    u"collège, option LV2, sans option facultative",
    u"collège, option découverte professionnelle, sans option facultative",
    u"collège, option LV2, option facultative découverte professionnelle",
    u"collège, option découverte professionnelle, option facultative Latin",
    u"collège, option découverte professionnelle, option facultative Grec",
    u"professionnelle LV1 option découverte professionnelle",
    u"professionnelle Sciences Physiques option découverte professionnelle",
    u"technologique, option découverte professionnelle",
    u"collège, option LV2, option facultative Histoire des Arts",
    u"collège, option découverte professionnelle, option facultative Histoire des Arts",
};

const char16_t* const LibellesOptionsBrevet[NombreBrevets] = {
    u"Option facultative Latin",
    u"Option facultative Grec",
    u"Option facultative Langue régionale ou étrangère",
    u"Option facultative LV2",
    u"Option facultative Langue régionale ou étrangère",
    u"Candidat inscrit en LV1",
    u"Candidat inscrit en Sc. Physiques",
    u"",
    u"",
    u"",
    u"Sans option facultative",
    u"Sans option facultative",
    u"Option facultative découverte professionnelle 3h",
    u"Option facultative Latin",
    u"Option facultative Grec",
    u"Candidat inscrit en LV1",
    u"Candidat inscrit en Sc. Physiques",
    u"",
    u"Option facultative Histoire des Arts",
    u"Option facultative Histoire des Arts",
};

namespace {

enum : uint8_t { Facultatif = 1, NonCalculee = 2, DansSocle = 4 };

// One subject group of a series: its rank, its exam code and what differs from the reset.
struct Epreuve {
    TypeEnumereMetaMatiereBrevet MetaMatiere;
    const char16_t* Code;
    uint16_t Coefficient = CoefficientUn;
    uint8_t Drapeaux = 0;
};

void RemplirSerie(TypeTableauEpreuveBrevet& ATableau, TypeBrevet ABrevet, std::initializer_list<Epreuve> AEpreuves) {
    uint32_t ordre = 0;
    for (const Epreuve& e : AEpreuves) {
        TypeDonneesEpreuve& d = ATableau[e.MetaMatiere][ABrevet];
        d.Ordre = ++ordre;
        d.Code = QString::fromUtf16(e.Code);
        d.Coefficient = e.Coefficient;
        d.Facultatif = (e.Drapeaux & Facultatif) != 0;
        d.NonCalculee = (e.Drapeaux & NonCalculee) != 0;
        d.DansSocle = (e.Drapeaux & DansSocle) != 0;
    }
}

} // namespace

void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet) {
    for (auto& ligne : ATableauEpreuvesBrevet)
        for (TypeDonneesEpreuve& d : ligne) {
            d.Ordre = 0;
            d.Code.clear();
            d.Coefficient = CoefficientUn;
            d.Facultatif = false;
            d.NonCalculee = false;
            d.DansSocle = false;
        }

    // The general series share their first eleven subjects.
    RemplirSerie(ATableauEpreuvesBrevet, BrevetSCLV2_LATIN,
                 {{Francais, u"101"},
                  {Mathematiques, u"102"},
                  {LV1, u"103"},
                  {SVT, u"104"},
                  {Physique_Chimie, u"105"},
                  {EPS, u"106"},
                  {Arts_plastiques, u"107"},
                  {Education_musicale, u"108"},
                  {Technologie, u"109"},
                  {LV2, u"110"},
                  {Vie_Scolaire, u"112"},
                  {Option_facultative_Latin, u"113", CoefficientUn, Facultatif},
                  {Histoire_Geographie, u"121", CoefficientUn, NonCalculee},
                  {Education_civique, u"122", CoefficientUn, NonCalculee},
                  {Socle_Niveau_A2_Langue_Regionale, u"130", CoefficientUn, NonCalculee | DansSocle}});
    RemplirSerie(ATableauEpreuvesBrevet, BrevetSCLV2_SANSOPTION,
                 {{Francais, u"101"},
                  {Mathematiques, u"102"},
                  {LV1, u"103"},
                  {SVT, u"104"},
                  {Physique_Chimie, u"105"},
                  {EPS, u"106"},
                  {Arts_plastiques, u"107"},
                  {Education_musicale, u"108"},
                  {Technologie, u"109"},
                  {LV2, u"110"},
                  {Vie_Scolaire, u"112"},
                  {Histoire_Geographie, u"121", CoefficientUn, NonCalculee},
                  {Education_civique, u"122", CoefficientUn, NonCalculee},
                  {Socle_Niveau_A2_Langue_Regionale, u"130", CoefficientUn, NonCalculee | DansSocle}});
    RemplirSerie(ATableauEpreuvesBrevet, BrevetSP_LV1,
                 {{Francais, u"101"},
                  {Mathematiques, u"102"},
                  {SP_LanguesVivantes, u"103"},
                  {Prevention_Sante_Environnement, u"105"},
                  {EPS, u"106"},
                  {Education_artistique, u"107"},
                  {SP_Sciences_Technologie, u"108", 2 * CoefficientUn},
                  {Decouverte_Professionnelle, u"110", 3 * CoefficientUn},
                  {Vie_Scolaire, u"112"},
                  {Hist_Geo_Ed_civique, u"121", CoefficientUn, NonCalculee},
                  {Socle_Niveau_A2_Langue_Regionale, u"130", CoefficientUn, NonCalculee | DansSocle}});
    RemplirSerie(ATableauEpreuvesBrevet, BrevetSPA,
                 {{Francais, u"101"},
                  {Mathematiques, u"102"},
                  {LV1, u"103"},
                  {Prevention_Sante_Environnement, u"105"},
                  {EPS, u"106"},
                  {Education_socioculturelle, u"107"},
                  {SPA_Techno_Agri_Tert, u"109", 3 * CoefficientUn},
                  {Vie_Scolaire, u"112"},
                  {Hist_Geo_Ed_civique, u"121", CoefficientUn, NonCalculee},
                  {Socle_Niveau_A2_Langue_Regionale, u"130", CoefficientUn, NonCalculee | DansSocle}});
}

} // namespace vsm
