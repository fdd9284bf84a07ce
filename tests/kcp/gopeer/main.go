// An independent KCP endpoint for the interoperability test: kcp-go on a loopback UDP
// socket, configured like our frame link, echoing every message it receives. It
// prints its port on the first line, drops outgoing datagrams with the given
// probability, and exits on its own after the time-out.
package main

import (
	"flag"
	"fmt"
	"math/rand"
	"net"
	"os"
	"time"

	"github.com/xtaci/kcp-go"
)

func main() {
	conv := flag.Uint("conv", 0x11223344, "conversation id")
	loss := flag.Float64("loss", 0, "probability of dropping an outgoing datagram")
	seed := flag.Int64("seed", 7, "random seed for the loss")
	timeout := flag.Duration("timeout", 60*time.Second, "exit after this long")
	target := flag.Int("rtt", 0, "measure round trips against this loopback port instead of echoing")
	count := flag.Int("count", 300, "round trips to measure")
	flag.Parse()
	if *target != 0 {
		measure(uint32(*conv), *target, *count, *timeout)
		return
	}

	conn, err := net.ListenUDP("udp4", &net.UDPAddr{IP: net.IPv4(127, 0, 0, 1), Port: 0})
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	fmt.Println(conn.LocalAddr().(*net.UDPAddr).Port)

	var remote *net.UDPAddr
	rng := rand.New(rand.NewSource(*seed))
	k := kcp.NewKCP(uint32(*conv), func(buf []byte, size int) {
		if remote == nil || rng.Float64() < *loss {
			return
		}
		conn.WriteToUDP(buf[:size], remote)
	})
	k.NoDelay(1, 10, 1, 1)
	k.WndSize(256, 256)
	k.SetMtu(470)

	deadline := time.Now().Add(*timeout)
	buf := make([]byte, 65536)
	msg := make([]byte, 1<<20)
	for time.Now().Before(deadline) {
		conn.SetReadDeadline(time.Now().Add(time.Millisecond))
		for {
			n, addr, err := conn.ReadFromUDP(buf)
			if err != nil {
				break
			}
			remote = addr
			k.Input(buf[:n], true, false)
			conn.SetReadDeadline(time.Now().Add(20 * time.Microsecond))
		}
		for {
			m := k.Recv(msg)
			if m < 0 {
				break
			}
			k.Send(msg[:m])
		}
		k.Update()
	}
}

// measure sends one 32-byte message at a time to an echo peer and prints each round
// trip in microseconds, one per line.
func measure(conv uint32, port int, count int, timeout time.Duration) {
	conn, err := net.ListenUDP("udp4", &net.UDPAddr{IP: net.IPv4(127, 0, 0, 1), Port: 0})
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	remote := &net.UDPAddr{IP: net.IPv4(127, 0, 0, 1), Port: port}
	k := kcp.NewKCP(conv, func(buf []byte, size int) {
		conn.WriteToUDP(buf[:size], remote)
	})
	k.NoDelay(1, 10, 1, 1)
	k.WndSize(256, 256)
	k.SetMtu(470)

	deadline := time.Now().Add(timeout)
	buf := make([]byte, 65536)
	msg := make([]byte, 32)
	in := make([]byte, 1024)
	for i := 0; i < count && time.Now().Before(deadline); i++ {
		start := time.Now()
		k.Send(msg)
		k.Update()
		for time.Now().Before(deadline) {
			conn.SetReadDeadline(time.Now().Add(time.Millisecond))
			n, _, err := conn.ReadFromUDP(buf)
			if err == nil {
				k.Input(buf[:n], true, false)
			}
			k.Update()
			if k.Recv(in) >= 0 {
				break
			}
		}
		fmt.Println(time.Since(start).Microseconds())
		// Spacing varies so the send times do not lock to the flush interval.
		time.Sleep(time.Duration(5+(i*7)%10) * time.Millisecond)
	}
}
