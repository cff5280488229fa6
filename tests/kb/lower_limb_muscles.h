/*
 * Gives the lower-limb tests one spelling for each muscle, so that a pattern names a constant and
 * a typing slip fails to compile. The values are lookup keys: the pattern tests first check that
 * the table knows each sampled name, so a value changed here must still match the file's column.
 */
#pragma once

#include <string>

/// Muscle names as the shipped lower-limb knowledge base's muscle column spells them.
namespace tavrel::testing::leg {

// Being inline, each constant is one object shared by the test files, and it is initialised before
// the namespace-scope lists below the include that copy it.
inline const std::string l3Paraspinal = "L3 PARASPINAL";
inline const std::string l4Paraspinal = "L4 PARASPINAL";
inline const std::string l5Paraspinal = "L5 PARASPINAL";
inline const std::string s1Paraspinal = "S1 PARASPINAL";
inline const std::string iliopsoas = "ILIOPSOAS";
inline const std::string adductorLongus = "ADDUCTOR LONGUS";
inline const std::string vastusLateralis = "VASTUS LATERALIS";
inline const std::string vastusMedialis = "VASTUS MEDIALIS";
inline const std::string rectusFemoris = "RECTUS FEMORIS";
inline const std::string tensorFasciaeLatae = "TENSOR FASCIAE LATAE";
inline const std::string gluteusMedius = "GLUTEUS MEDIUS";
inline const std::string gluteusMaximus = "GLUTEUS MAXIMUS";
// The two heads of biceps femoris stay separate because the patterns sample them on opposite
// sides, one normal and the other abnormal.
inline const std::string bicepsShortHead = "BICEPS FEMORIS SHORT HEAD";
inline const std::string bicepsLongHead = "BICEPS FEMORIS LONG HEAD";
inline const std::string semitendinosus = "SEMITENDINOSUS";
inline const std::string tibialisAnterior = "TIBIALIS ANTERIOR";
inline const std::string extensorHallucisLongus = "EXTENSOR HALLUCIS LONGUS";
inline const std::string extensorDigitorumBrevis = "EXTENSOR DIGITORUM BREVIS";
inline const std::string peroneusLongus = "PERONEUS LONGUS";
inline const std::string tibialisPosterior = "TIBIALIS POSTERIOR";
inline const std::string flexorDigitorumLongus = "FLEXOR DIGITORUM LONGUS";
inline const std::string medialGastrocnemius = "MEDIAL GASTROCNEMIUS";
inline const std::string lateralGastrocnemius = "LATERAL GASTROCNEMIUS";
inline const std::string soleus = "SOLEUS";
inline const std::string abductorHallucis = "ABDUCTOR HALLUCIS";
inline const std::string abductorDigitiQuinti = "ABDUCTOR DIGITI QUINTI PEDIS";

} // namespace tavrel::testing::leg
