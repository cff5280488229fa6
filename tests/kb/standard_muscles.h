#pragma once

#include <string>

/// Muscle names as the shipped knowledge base's muscle column spells them.
namespace tavrel::testing::muscles {

inline const std::string c5Paraspinal = "C5 PARASPINAL";
inline const std::string c6Paraspinal = "C6 PARASPINAL";
inline const std::string c7Paraspinal = "C7 PARASPINAL";
inline const std::string c8Paraspinal = "C8 PARASPINAL";
inline const std::string t1Paraspinal = "T1 PARASPINAL";
inline const std::string rhomboids = "RHOMBOIDS";
inline const std::string serratus = "SERRATUS ANTERIOR";
inline const std::string pectoralisClavicular = "PECTORALIS MAJOR CLAVICULAR HEAD";
inline const std::string latissimus = "LATISSIMUS DORSI";
inline const std::string teresMajor = "TERES MAJOR";
inline const std::string deltoid = "DELTOID";
inline const std::string teresMinor = "TERES MINOR";
inline const std::string biceps = "BICEPS";
inline const std::string brachialis = "BRACHIALIS";
inline const std::string supraspinatus = "SUPRASPINATUS";
inline const std::string infraspinatus = "INFRASPINATUS";
inline const std::string triceps = "TRICEPS";
inline const std::string anconeus = "ANCONEUS";
inline const std::string brachioradialis = "BRACHIORADIALIS";
inline const std::string ecrLongus = "EXTENSOR CARPI RADIALIS LONGUS";
inline const std::string ecrBrevis = "EXTENSOR CARPI RADIALIS BREVIS";
inline const std::string supinator = "SUPINATOR";
inline const std::string edc = "EXTENSOR DIGITORUM COMMUNIS";
inline const std::string epb = "EXTENSOR POLLICIS BREVIS";
inline const std::string epl = "EXTENSOR POLLICIS LONGUS";
inline const std::string eip = "EXTENSOR INDICIS";
inline const std::string pronatorTeres = "PRONATOR TERES";
inline const std::string fcr = "FLEXOR CARPI RADIALIS";
inline const std::string fds = "FLEXOR DIGITORUM SUPERFICIALIS";
inline const std::string fpl = "FLEXOR POLLICIS LONGUS";
inline const std::string fdpIndexMiddle = "FLEXOR DIGITORUM PROFUNDUS INDEX AND MIDDLE";
inline const std::string pronatorQuadratus = "PRONATOR QUADRATUS";
inline const std::string apb = "ABDUCTOR POLLICIS BREVIS";
inline const std::string opponens = "OPPONENS POLLICIS";
inline const std::string fcu = "FLEXOR CARPI ULNARIS";
inline const std::string fdpRingLittle = "FLEXOR DIGITORUM PROFUNDUS RING AND LITTLE";
inline const std::string adm = "ABDUCTOR DIGITI MINIMI";
inline const std::string adductorPollicis = "ADDUCTOR POLLICIS";
inline const std::string fdi = "FIRST DORSAL INTEROSSEOUS";

} // namespace tavrel::testing::muscles
